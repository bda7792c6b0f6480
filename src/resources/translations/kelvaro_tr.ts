<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, %2 ile çarpma, %3 işlemden %n tanesi biliniyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%1 işlemden %n tanesi biliniyor</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A timed test&apos;s result: %1 its right answers, %2 its wrong ones, each written by a text of its own</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of a timed test&apos;s right answers</extracomment>
        <translation>
            <numerusform>doğru: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>yanlış: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>%1 haftası</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, %2 haftası</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Bu haftaki çalışma süresi: %n dk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Bu haftaki cevaplar: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Süreli testler</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Henüz süreli test yok.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 Yardım</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>İ&amp;leri</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>İçi&amp;ndekiler</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Dizin</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Her testteki doğru cevaplar</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro Sınıf</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Sınıf:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>&amp;Tablolar</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>İ&amp;şlemler</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>S&amp;ırala:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Ada göre</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Önce yardıma ihtiyacı olanlar</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Yazdır…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>P&amp;DF olarak kaydet…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>Şimdi yardıma ihtiyacı var</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Bu &amp;hafta en çok yanlış yapılanlar:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>En iyi süreli test</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Son süreli test</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>Okul sunucusu okunuyor…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Okul sunucusuna bağlı: cevaplar geldikçe görünür.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>Bu bilgisayarda okul sunucusu yok.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>PostgreSQL sürücüsü eksik.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Sınıf, okul sunucusunu “kelvaro” adlı PostgreSQL hizmetiyle okur ve bu bilgisayarda bu hizmet yok.

Okulun yöneticisi bunu kurar: sunucunun adresi /etc/postgresql-common/pg_service.conf (ya da ~/.pg_service.conf) dosyasının [kelvaro] bölümüne yazılır ve size sınıflarınızı okutan bir rol verilir. Nasıl yapılacağı Kelvaro&apos;nun README dosyasında “A school&apos;s server” başlığı altında anlatılır.</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Sınıf, Qt&apos;nin PostgreSQL sürücüsüne ihtiyaç duyar: libqt6sql6-psql paketini kurun.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>Okul sunucusu sizi içeri almadı: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>Okul sunucusuna ulaşılamıyor. Gördükleriniz saat %1 itibarıyla okundu; yeniden deneniyor.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>Okul sunucusuna ulaşılamıyor; yeniden deneniyor.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>Okul sunucusunun güncellenmesi gerekiyor.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>Okul sunucusundaki Kelvaro adımları bu programın okuduklarından daha eski. Yöneticiden yeni adımları uygulamasını isteyin. Hiçbir şey okunmadı ve değiştirilmedi.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Bu program okul sunucusundan daha eski.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>Okul sunucusundaki Kelvaro adımları bu programın okuduklarından daha yeni. Kelvaro Sınıf&apos;ın yeni sürümünü kurun. Hiçbir şey okunmadı ve değiştirilmedi.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>Okul sunucusunda hiçbir sınıfa ders vermiyorsunuz. Yöneticiden sizi sınıfınızın öğretmeni olarak eklemesini isteyin.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>Bu sınıfta henüz öğrenci yok.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Sınıf: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell of the grid of pupils by facts: %1 the pupil, %2 the fact and its state</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n missed (%2)</source>
        <extracomment>In &quot;Needs help now&quot;: %1 the pupil, %n the facts missed in the last 10 minutes, %2 the facts</extracomment>
        <translation>
            <numerusform>%1: %n yanlış (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>Son 10 dakikada kimse yanlış yapmadı.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: %n kez yanlış</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>Bu hafta hiçbir işlem yanlış yapılmadı.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>Sayfalar yazdırılamadı.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Sayfalar %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>While I make every effort to deliver high quality products, I do not
guarantee my software to be free from defects.  My software is provided
as is, and you use the software at your own risk.

I make no warranties as to performance, merchantability, fitness for
a particular purpose, or any other warranties whether expressed
or implied.

No oral or written communication from or information provided by me
shall create a warranty.   

Under no circumstances shall I be liable for direct, indirect, special,
incidental, or consequential damages resulting from the use, misuse
or inability to use this software, even if I have been advised of the
possibility of such damages. 

These exclusions and limitations may not apply in all jurisdictions. You
may have additional rights and some of these limitations may not apply
to you.</source>
        <translation>Kaliteli yazılım sunmak için elimden geleni yapıyorum, ancak
yazılımımın hatasız olduğunu garanti etmiyorum. Yazılımım
olduğu gibi sunulur ve yazılımı kullanma riski size aittir.

Performans, satılabilirlik, belirli bir amaca uygunluk ya da
açık veya örtük başka herhangi bir konuda hiçbir garanti
vermiyorum.

Benden gelen hiçbir sözlü ya da yazılı bildirim veya bilgi
bir garanti oluşturmaz.

Bu yazılımın kullanımından, kötüye kullanımından ya da
kullanılamamasından doğan doğrudan, dolaylı, özel, arızi
veya sonuçsal zararlardan, bu zararların olasılığı bana
bildirilmiş olsa bile, hiçbir koşulda sorumlu değilim.

Bu istisnalar ve sınırlamalar her ülkede geçerli olmayabilir.
Ek haklarınız olabilir ve bu sınırlamaların bazıları sizin
için geçerli olmayabilir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>Çarpım tablosunu çalış!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>Açılışta bu mesajı gösterme</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Sorumluluk reddi</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Sürüm %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>Adın ne?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Giriş</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1  X %2 =</source>
        <translation>%1  × %2 =</translation>
    </message>
    <message>
        <source>%1 X %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>Put a number in!</source>
        <translation>Bir sayı yaz!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>Hoppala!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Cevabını vermek için tıkla</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Süreli testi başlatmak için tıkla</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Son puanı görmek için tıkla</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>En yüksek puanı görmek için tıkla</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>Puanların ve seçeneklerin kaydedilemedi.
Kelvaro şuraya yazamadı: %1</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>Dosyada bozuk satırlar var ve dosyanın olduğu gibi bir kopyası da saklanamadı.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>En Yüksek Puan</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Son Puan</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Süreli test başlat</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Cevabını ver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Tekrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Tik sesi</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>İpuçlarını &amp;göster</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>1 ile çarpma &amp;yok</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Sıfırla</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>Tablo s&amp;eç...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Yeniden dene</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Listeyi temizle</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>İçi&amp;ndekiler &amp;&amp; Dizin</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Cevabı yaz ve Enter tuşuna bas</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>d MMMM dddd</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>Çalışma geçmişin okunamadı.
Kelvaro onu şu adla bir kenara koydu ve yenisini başlattı: %1</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>İ&amp;lerleme...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>&amp;Hatalarımı çalış</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>Süre doldu! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n doğru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n yanlış</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>yüzde %n doğru</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>Çalışma geçmişin kaydedilemedi.
Kelvaro şuraya yazamadı: %1
Bu oturumdan saklananlar: %2 ve %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%n cevaptan %1 tanesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%n süreli testten %1 tanesi</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Çalışma geçmişin Kelvaro’nun daha yeni bir sürümüyle kaydedilmiş. Bu sürüm onu olduğu gibi bırakıyor, bu yüzden şimdi verdiğin cevaplar bu bilgisayarda saklanmıyor. Okulun sunucusu onları saklıyor.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>Okulun sunucusunda bu oturumdan olanlar: %1 ve %2.</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>İlerleme: %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV olarak kaydet</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Süreli testler: tarihe göre doğru cevaplar</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Henüz süreli test yok: her süreli test burada görünecek.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>&amp;CSV olarak kaydet...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>&amp;Geçmişi temizle...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Geçmiş okunuyor...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, sorulmaz</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>“1 ile çarpma yok” açıkken sorulmaz</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>Cevap geçmişi okunamıyor, bu yüzden gösterilecek bir şey yok. Çalışma onsuz devam ediyor.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Henüz cevap yok: hiçbir işlem sorulmadı; çalıştıkça tablo dolacak.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>Süreli testlerin grafiği gösterilemiyor: Kelvaro&apos;nun bu parçası eksik.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Süreli testler</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Doğru cevaplar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>En yüksek puan</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 - cevaplar.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>Cevap geçmişi okunamıyor, bu yüzden hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>Cevaplar şuraya kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>Oyuncu %1 için tüm cevaplar ve süreli testler geçmişten silinsin mi? En yüksek puanlar kalır.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Geçmiş temizlenemedi.</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Ortanca süre: %1 sn</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro bunun yarın hatırlanacağından neredeyse emin.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro bunun yarın hatırlanacağından oldukça emin.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro bunun yarın hatırlanacağından henüz emin değil.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. En yüksek puan: %2 (%3).</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n süreli test</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n doğru</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>Geçmiş bu bilgisayarda silindi ama okulun sunucusunda henüz silinmedi. Kelvaro daha sonra yeniden deneyecek.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2, %3
Son cevap: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n doğru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n yanlış</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3.</source>
        <extracomment>The summary under the grid: %1 the facts known, %2 this week&apos;s answers, %3 this week&apos;s time, each written by a text of its own</extracomment>
        <translation>%1. %2. %3.</translation>
    </message>
    <message numerus="yes">
        <source>Facts known: %1 of %n asked</source>
        <comment>count of the facts asked</comment>
        <translation>
            <numerusform>Bilinen işlemler: sorulan %n işlemden %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Bu haftaki cevaplar: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Bu haftaki çalışma süresi: %1</translation>
    </message>
</context>
<context>
    <name>frmTables</name>
    <message>
        <source>2s</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6s</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7s</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8s</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9s</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11s</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12s</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Karışık</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> Tablo seç</translation>
    </message>
</context>
<context>
    <name>grid</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>çalışmalısın</translation>
    </message>
    <message>
        <source>known</source>
        <translation>biliyorsun</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>öğreniyorsun</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>henüz sorulmadı</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>sorulmaz</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>son cevap yanlıştı ya da şu anda unutuluyor</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>yarın da bileceksin: iki farklı günde doğru ve iyi hatırlanıyor</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>soruldu, ama yarına kadar kalacağı henüz belli değil</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>hiç sorulmadı</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>“1 ile çarpma yok” açıkken 1 ile yapılan çarpmalar</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Çalışma geçmişin Kelvaro’nun daha yeni bir sürümüyle kaydedilmiş. Bu sürüm onu olduğu gibi bırakır, bu yüzden şimdi verdiğin cevaplar saklanmayacak.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Cevapların okulun sunucusuna ulaşıyor.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Cevapların okulun sunucusuna ulaşmıyor: Bu bilgisayar kelvaro adında bir okul sunucusu tanımıyor.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Cevapların okulun sunucusuna ulaşmıyor: Sunucu onları bu bilgisayardan kabul etmiyor. Öğretmenine sor.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Cevapların şu an okulun sunucusuna ulaşmıyor: Sunucuya ulaşılamıyor. Kelvaro onları saklıyor ve sonra gönderecek.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Cevapların bir okul sunucusuna ulaşamaz: Kelvaro bunun için libqt6sql6-psql paketine ihtiyaç duyuyor.</translation>
    </message>
</context>
</TS>
