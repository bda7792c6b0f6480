<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1，%2 的乘法，已掌握 %n/%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>已掌握 %n/%1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A timed test&apos;s result: %1 its right answers, %2 its wrong ones, each written by a text of its own</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of a timed test&apos;s right answers</extracomment>
        <translation>
            <numerusform>对 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>错 %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>%1 这一周</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>学生</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>答题数</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1，%2 这一周</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>本周练习：%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>本周答题：%n 道</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>限时测验</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>还没有限时测验。</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>上次</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 帮助</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>每次测验答对的题数</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro 班级</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>班级(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>乘法表(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>算式(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>排序(&amp;S)：</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>按姓名</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>需要帮助的在前</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>另存为 PDF(&amp;D)…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>现在需要帮助</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>本周错得最多(&amp;W)：</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>学生</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>答题数</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>最佳限时成绩</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>上次限时成绩</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>正在读取学校服务器…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>已连接学校服务器：答题一到就会显示。</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>这台电脑上没有设置学校服务器。</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>缺少 PostgreSQL 驱动。</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro 班级通过名为“kelvaro”的 PostgreSQL 服务读取学校服务器，而这台电脑上没有这个服务。

由学校的管理员来设置：在 /etc/postgresql-common/pg_service.conf（或 ~/.pg_service.conf）的 [kelvaro] 一节写上服务器地址，并为您建立一个教您这些班级的角色。具体方法见 Kelvaro 的 README 中“A school&apos;s server”一节。</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro 班级需要 Qt 的 PostgreSQL 驱动：请安装软件包 libqt6sql6-psql。</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>学校服务器没有让您登录：%1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>连不上学校服务器。您看到的是 %1 读取的内容；正在重试。</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>连不上学校服务器；正在重试。</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>学校服务器需要升级。</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>学校服务器上的 Kelvaro 步骤比本程序读取的旧。请管理员应用新的步骤。没有读取或更改任何内容。</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>本程序比学校服务器旧。</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>学校服务器上的 Kelvaro 步骤比本程序读取的新。请安装较新的 Kelvaro 班级。没有读取或更改任何内容。</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>您在学校服务器上没有任教的班级。请管理员把您登记为您班级的老师。</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>这个班级还没有学生。</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro 班级：%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell of the grid of pupils by facts: %1 the pupil, %2 the fact and its state</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n missed (%2)</source>
        <extracomment>In &quot;Needs help now&quot;: %1 the pupil, %n the facts missed in the last 10 minutes, %2 the facts</extracomment>
        <translation>
            <numerusform>%1：错了 %n 道（%2）</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>最近 10 分钟里没有人答错。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1：错了 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>本周没有答错的算式。</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>无法打印这些页面。</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>无法把这些页面保存到 %1。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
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
        <translation>我尽力提供高质量的软件，但不保证本软件没有缺陷。
本软件按“原样”提供，您使用本软件的风险由您自行承担。

对于性能、适销性、特定用途的适用性，我不作任何
明示或暗示的保证，也不作任何其他保证。

我本人的任何口头或书面沟通、我提供的任何信息，
均不构成任何保证。

在任何情况下，对于因使用、误用或无法使用本软件
而造成的任何直接、间接、特殊、附带或后果性损害，
即使我已被告知发生此类损害的可能性，我也不承担
责任。

上述排除和限制并非在所有司法管辖区都适用。您可能
享有其他权利，其中某些限制可能对您不适用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>来练习乘法吧！</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>启动时不再显示</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>你叫什么名字？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>登录</translation>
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
        <translation>请输入一个数！</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>哎呀！</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>点这里提交你的答案</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>点这里开始限时测验</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>点这里看上次成绩</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>点这里看最好成绩</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>你的成绩和选项没能保存。
Kelvaro 无法写入 %1。</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>文件中有损坏的行，也没能保留它原来的副本。</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>对</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>错</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>限时最好成绩</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>上次限时成绩</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>正确率</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>开始限时测验</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>提交答案</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>复习(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>计时滴答声(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>显示提示(&amp;S)</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>跳过乘 1 的题(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重新开始(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>选择乘法表(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>重做错题(&amp;T)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空错题</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>目录 &amp;&amp; 索引(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>输入答案，然后按回车键</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>M&apos;月&apos;d&apos;日&apos; dddd</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>你的练习记录无法读取。
Kelvaro 已把它另存为 %1，并开始了新的记录。</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>学习进度(&amp;P)...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>难题多练(&amp;M)</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>时间到！%1，%2，%3。</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>对 %n 题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>错 %n 题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>正确率 %n%</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>你的练习记录没能保存。
Kelvaro 无法写入 %1。
本次保留了：%2，%3。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%n 个答案中的 %1 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%n 次限时测验中的 %1 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>你的练习记录是由更新版本的 Kelvaro 保存的。这个版本不会改动它，所以你现在给出的答案不会保存在这台电脑上。学校的服务器会保存它们。</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>学校的服务器上有本次的：%1，%2。</translation>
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
        <translation>%1 的学习进度</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>保存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>算式</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>限时测验：每次答对的题数</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>还没有限时测验：每次限时测验都会显示在这里。</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>保存为 CSV(&amp;C)...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>清除记录(&amp;H)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>正在读取记录...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1，不出</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>打开“跳过乘 1 的题”时不出</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>答题记录无法读取，所以没有可显示的内容。练习照常进行。</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>还没有答案：所有算式都还没出过，练习后表格会慢慢填满。</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>无法显示限时测验图表：Kelvaro 缺少相应的组件。</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>限时测验</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>答对题数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>最好成绩</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 的答案.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>答题记录无法读取，所以什么也没有保存。</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>答案无法保存到 %1。</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>要从记录中删除 %1 的所有答案和限时测验吗？最好成绩会保留。</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>记录无法清除。</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>用时中位数：%1 秒</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro 几乎确定明天还会记得。</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro 比较确定明天还会记得。</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro 还不确定明天还会记得。</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1。最好成绩：%3 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>共 %n 次限时测验</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>答对 %n 题</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>记录已在这台电脑上清除，但还没有在学校的服务器上清除。Kelvaro 稍后会再试一次。</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1：%2，%3
最近一次：%4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>对 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>错 %n 次</numerusform>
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
            <numerusform>已掌握：出过的 %n 道算式中的 %1 道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>本周答题：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>本周练习时间：%1</translation>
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
        <translation>随机</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> 选择乘法表</translation>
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
        <translation>要多练</translation>
    </message>
    <message>
        <source>known</source>
        <translation>已掌握</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>在学</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>还没出过</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>不出</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>最近一次答错，或者现在正在忘记</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>明天还会记得：在两个不同的日子答对，而且记得牢</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>练过，但还不确定能记到明天</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>从未出过</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>打开“跳过乘 1 的题”时，乘 1 的题</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>你的练习记录是由较新版本的 Kelvaro 保存的。这个版本不会改动它，所以你现在的回答不会被保存。</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>你的答案已送到学校的服务器。</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>你的答案没有送到学校的服务器：这台电脑不知道名叫 kelvaro 的学校服务器。</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>你的答案没有送到学校的服务器：服务器不接收这台电脑发来的答案。请问问你的老师。</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>你的答案现在没有送到学校的服务器：连不上服务器。Kelvaro 会先保存答案，以后再发送。</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>你的答案无法送到学校的服务器：Kelvaro 需要安装 libqt6sql6-psql 软件包。</translation>
    </message>
</context>
</TS>
