<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1、%2 のだん、%3 こ中 %n こおぼえた</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%1 こ中 %n こおぼえた</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A timed test&apos;s result: %1 its right answers, %2 its wrong ones, each written by a text of its own</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of a timed test&apos;s right answers</extracomment>
        <translation>
            <numerusform>正答 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>まちがい %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>%1 からの週</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>分</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>答えた数</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1、%2 からの週</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>今週の練習：%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>今週答えた数：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>タイムテスト</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>タイムテストはまだありません。</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>いちばんよい回</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>前回</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>もどる(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>さくいん(&amp;I)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>とじる(&amp;L)</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>テストごとのせいかいの数</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro クラス</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>クラス(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>だん(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>かけ算(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>ならべ方(&amp;S)：</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>名前のじゅん</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>手助けがいる子が先</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>いんさつ(&amp;P)…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>PDF でほぞん(&amp;D)…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>今、手助けがいる子</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>今週まちがいが多いかけ算(&amp;W)：</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>答えた数</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>いちばんよいタイムテスト</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>前回のタイムテスト</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>学校のサーバーから読んでいます…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>学校のサーバーにつながっています：答えが来るとすぐに出ます。</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>このコンピューターには学校のサーバーがありません。</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>PostgreSQL のドライバーがありません。</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro クラスは、PostgreSQL のサービス「kelvaro」を通して学校のサーバーを読みますが、このコンピューターにはそれがありません。

学校のサーバーの係の人が用意します：/etc/postgresql-common/pg_service.conf（または ~/.pg_service.conf）の [kelvaro] のところにサーバーのアドレスを書き、あなたのクラスを教えるロールを作ります。やり方は Kelvaro の README の「A school&apos;s server」に書いてあります。</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro クラスには Qt の PostgreSQL ドライバーがいります：パッケージ libqt6sql6-psql を入れてください。</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>学校のサーバーに入れませんでした：%1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>学校のサーバーにつながりません。今見ているのは %1 に読んだものです。もう一度ためしています。</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>学校のサーバーにつながりません。もう一度ためしています。</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>学校のサーバーを新しくするひつようがあります。</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>学校のサーバーの Kelvaro のステップが、このプログラムが読むものより古いです。係の人に新しいステップを入れてもらってください。何も読まず、何もかえていません。</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>このプログラムは学校のサーバーより古いです。</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>学校のサーバーの Kelvaro のステップが、このプログラムが読むものより新しいです。新しい Kelvaro クラスを入れてください。何も読まず、何もかえていません。</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>学校のサーバーで、あなたが教えるクラスはありません。係の人に、あなたをクラスの先生として入れてもらってください。</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>このクラスにはまだ子どもがいません。</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro クラス：%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell of the grid of pupils by facts: %1 the pupil, %2 the fact and its state</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n missed (%2)</source>
        <extracomment>In &quot;Needs help now&quot;: %1 the pupil, %n the facts missed in the last 10 minutes, %2 the facts</extracomment>
        <translation>
            <numerusform>%1：まちがい %n こ（%2）</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>この 10 分間、まちがえた子はいません。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1：まちがい %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>今週まちがえたかけ算はありません。</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>いんさつできませんでした。</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 にほぞんできませんでした。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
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
        <translation>よい品物をおとどけできるよう、できるかぎり力をつくしていますが、
このソフトウェアにふぐあいがないことは、おやくそくできません。
このソフトウェアは今のままの形でおわたしするもので、お使いに
なるときは、ご自身のせきにんでお使いください。

せいのう、売りものとしての品しつ、決まった使い道に合うかどうか
など、はっきり言ったものも、そうでないものも、どんなほしょうも
いたしません。

わたしが口で言ったことや書いたこと、おしらせしたことから、
ほしょうが生まれることはありません。

このソフトウェアを使ったこと、まちがった使い方をしたこと、または
使えなかったことから生じた、直せつ・間せつ・とくべつ・ついでに
起きた・その後に起きたそんがいについて、そのおそれを知らされて
いた場合でも、わたしはどんな場合もせきにんをおいません。

これらのとりきめは、国や地いきによっては当てはまらないことが
あります。お使いになる方には、ほかのけんりがあることもあり、
これらのせいげんの一部が当てはまらないこともあります。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>かけ算を練習しよう！</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>はじめにこの画面を出さない</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>おことわり</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>名前は？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>ログイン</translation>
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
        <translation>数を入れてね！</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>おっと！</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>クリックして答えを出す</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>クリックしてタイムテストを始める</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>クリックして前回のきろくを見る</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>クリックしてベストを見る</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>きろくとオプションをほぞんできませんでした。
Kelvaro は %1 に書きこめませんでした。</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>ファイルにこわれた行があり、元のままのコピーものこせませんでした。</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>正答</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>まちがい</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>タイムテストのベスト</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>前回のタイムテスト</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>日にち：</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>タイムテストを始める</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>答えを出す</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>設定(&amp;O)</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>復習(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終わる(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>カチカチ音(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>ヒントを出す(&amp;S)</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>1のかけ算なし(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>だんをえらぶ(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>まちがい直し(&amp;T)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>リストを消す</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>目次 &amp;&amp; さくいん(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Kelvaro について(&amp;A)...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>答えを入れて Enter キーをおしてね</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>M&apos;月&apos;d&apos;日&apos; dddd</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>練習のきろくを読みこめませんでした。
Kelvaro はきろくを %1 としてべつにのこし、新しいきろくを始めました。</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>学習きろく(&amp;P)...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>にがてを練習(&amp;M)</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>のこり %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>時間切れ！ %1、%2、%3。</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>せいかい %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>まちがい %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n パーセント</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>練習のきろくをほぞんできませんでした。
Kelvaro は %1 に書きこめませんでした。
のこせたのは、%2と、%3です。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>今回答えた %n 問のうち %1 問</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>タイムテスト %n 回のうち %1 回</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>練習のきろくは、新しい Kelvaro でほぞんされました。この Kelvaro はきろくをそのままにするので、いま答えたものはこのコンピューターにはのこりません。学校のサーバーがとっておきます。</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>学校のサーバーにあるのは、%1と、%2です。</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>%1 の学習きろく</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV でほぞん</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>タイムテスト：日ごとのせいかいの数</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>タイムテストはまだありません。するたびにここに出ます。</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>CSV でほぞん(&amp;C)...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>きろくを消す(&amp;H)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>とじる</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>きろくを読みこんでいます...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1、出題なし</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>「1のかけ算なし」がオンの間は出ない</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>答えのきろくを読みこめないので、見せられるものがありません。練習はきろくなしでつづけられます。</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>まだ答えがありません。どの問題もまだ出ていません。練習すると表がうまっていきます。</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>タイムテストのグラフを出せません。Kelvaro のその部分が見つかりません。</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>タイムテスト</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>せいかいの数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日にち</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>ベスト</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 の答え.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>答えのきろくを読みこめないので、何もほぞんしませんでした。</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>答えを %1 にほぞんできませんでした。</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>%1 のすべての答えとタイムテストをきろくから消しますか？ ベストはのこります。</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>きろくを消せませんでした。</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>まん中の時間：%1 秒</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>明日もおぼえていると、Kelvaro はほぼたしかだと思っています。</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>明日もおぼえていると、Kelvaro はかなりたしかだと思っています。</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>明日もおぼえているかは、Kelvaro にはまだわかりません。</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1。ベスト：%3 に %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>タイムテスト %n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n 問せいかい</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>きろくはこのコンピューターではけしましたが、学校のサーバーではまだけしていません。Kelvaro があとでもう一度やってみます。</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1：%2、%3
さいごに答えた日：%4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>せいかい %n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>まちがい %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3.</source>
        <extracomment>The summary under the grid: %1 the facts known, %2 this week&apos;s answers, %3 this week&apos;s time, each written by a text of its own</extracomment>
        <translation>%1。%2。%3。</translation>
    </message>
    <message numerus="yes">
        <source>Facts known: %1 of %n asked</source>
        <comment>count of the facts asked</comment>
        <translation>
            <numerusform>おぼえた問題：出題ずみ %n 問中 %1 問</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>今週答えた数：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>今週の練習時間：%1</translation>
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
        <translation>まぜる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> 何のだん？</translation>
    </message>
</context>
<context>
    <name>grid</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>にがて</translation>
    </message>
    <message>
        <source>known</source>
        <translation>おぼえた</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>練習中</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>まだ出ていない</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>出題なし</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>さいごの答えがまちがい、または今わすれかけている</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>明日もおぼえている：ちがう二つの日にせいかいで、よくおぼえている</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>出題ずみだが、明日までおぼえているかはまだわからない</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>一度も出ていない</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>1をかける問題（「1のかけ算なし」がオンの間）</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>練習のきろくは、新しいバージョンの Kelvaro でほぞんされています。このバージョンはきろくをそのままにするので、今の答えはのこりません。</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>答えは学校のサーバーにとどいています。</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>答えは学校のサーバーにとどいていません。このコンピューターは kelvaro という名前の学校のサーバーを知りません。</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>答えは学校のサーバーにとどいていません。サーバーがこのコンピューターからの答えをうけとりません。先生にきいてね。</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>答えはいま学校のサーバーにとどいていません。サーバーにつながりません。Kelvaro が答えをとっておいて、あとでおくります。</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>答えを学校のサーバーにおくれません。Kelvaro には libqt6sql6-psql というパッケージがひつようです。</translation>
    </message>
</context>
</TS>
