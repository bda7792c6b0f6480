<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, tabuada do %2, %n de %3 que já sabe</numerusform>
            <numerusform>%1, tabuada do %2, %n de %3 que já sabe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%n de %1 que já sabe</numerusform>
            <numerusform>%n de %1 que já sabe</numerusform>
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
            <numerusform>%n acerto</numerusform>
            <numerusform>%n acertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>Semana de %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, semana de %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Treino nesta semana: %n min</numerusform>
            <numerusform>Treino nesta semana: %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Respostas nesta semana: %n</numerusform>
            <numerusform>Respostas nesta semana: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Testes cronometrados</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Ainda nenhum teste cronometrado.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Último</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Acertos em cada teste</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro Turma</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Turma:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>Ta&amp;buadas</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>&amp;Contas</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>&amp;Ordenar:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nome</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Quem precisa de ajuda primeiro</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salvar como P&amp;DF…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>Precisa de ajuda agora</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Mais erradas nesta &amp;semana:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Nesta semana</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>Melhor teste cronometrado</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Último teste cronometrado</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>Lendo o servidor da escola…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Conectado ao servidor da escola: as respostas aparecem assim que chegam.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>Não há servidor da escola neste computador.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>Falta o driver do PostgreSQL.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Turma lê o servidor da escola pelo serviço do PostgreSQL “kelvaro”, e este computador não tem nenhum.

O administrador da escola o configura: o endereço do servidor na seção [kelvaro] de /etc/postgresql-common/pg_service.conf (ou ~/.pg_service.conf), e um papel para você que dá aula às suas turmas. O README do Kelvaro explica como, em “A school&apos;s server”.</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Turma precisa do driver do PostgreSQL do Qt: instale o pacote libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>O servidor da escola não deixou você entrar: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>Não foi possível falar com o servidor da escola. O que você vê foi lido às %1; tentando de novo.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>Não foi possível falar com o servidor da escola; tentando de novo.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>O servidor da escola precisa ser atualizado.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>O servidor da escola tem etapas do Kelvaro mais antigas do que as que este programa lê. Peça ao administrador que aplique as novas etapas. Nada foi lido nem alterado.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Este programa é mais antigo que o servidor da escola.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>O servidor da escola tem etapas do Kelvaro mais novas do que as que este programa lê. Instale a versão nova do Kelvaro Turma. Nada foi lido nem alterado.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>Você não dá aula a nenhuma turma no servidor da escola. Peça ao administrador que cadastre você como professor da sua turma.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>Esta turma ainda não tem alunos.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Turma: %1</translation>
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
            <numerusform>%1: erros %n (%2)</numerusform>
            <numerusform>%1: erros %n (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>Ninguém errou nos últimos 10 minutos.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: errada %n vez</numerusform>
            <numerusform>%1: errada %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>Nenhuma conta errada nesta semana.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>Não foi possível imprimir as folhas.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Não foi possível salvar as folhas em %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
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
        <translation>Eu me esforço para entregar produtos de alta qualidade, mas
não garanto que meu software esteja livre de defeitos. Meu
software é fornecido como está, e você o usa por sua conta
e risco.

Não dou nenhuma garantia de desempenho, comercialização,
adequação a uma finalidade específica nem qualquer outra
garantia, expressa ou implícita.

Nenhuma comunicação oral ou escrita e nenhuma informação
fornecida por mim criará uma garantia.

Em nenhuma circunstância serei responsável por danos diretos,
indiretos, especiais, incidentais ou consequenciais
resultantes do uso, do mau uso ou da impossibilidade de usar
este software, mesmo que eu tenha sido avisado da
possibilidade de tais danos.

Essas exclusões e limitações podem não valer em todos os
lugares. Você pode ter outros direitos, e algumas destas
limitações podem não se aplicar a você.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>Pratique a tabuada!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>Não mostrar esta mensagem ao iniciar</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Entrar</translation>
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
        <translation>Digite um número!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Clique para conferir sua resposta</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Clique para começar um teste cronometrado</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Clique para ver seu último resultado</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>Clique para ver seu recorde</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>Não foi possível salvar seus resultados e opções.
O Kelvaro não conseguiu gravar em %1.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>O arquivo tem linhas danificadas, e também não foi possível guardar uma cópia dele como estava.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>Melhor teste cronometrado</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Último teste cronometrado</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Começar um teste cronometrado</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Conferir sua resposta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Revisão</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Tique-taque</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>&amp;Mostrar dicas</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;Sem a tabuada do 1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>&amp;Escolher tabuada...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar a lista</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;Conteúdo &amp;&amp; índice</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Digite a resposta e aperte Enter</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>Não foi possível ler seu histórico de treino.
O Kelvaro o guardou à parte como %1 e começou um novo.</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progresso...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>&amp;Praticar o que eu erro</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>Acabou o tempo! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n certa</numerusform>
            <numerusform>%n certas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n errada</numerusform>
            <numerusform>%n erradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n por cento de acertos</numerusform>
            <numerusform>%n por cento de acertos</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>Não foi possível salvar seu histórico de treino.
O Kelvaro não conseguiu gravar em %1.
Guardado desta sessão: %2 e %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 de %n resposta</numerusform>
            <numerusform>%1 das %n respostas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 de %n teste cronometrado</numerusform>
            <numerusform>%1 dos %n testes cronometrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Seu histórico de treino foi salvo por uma versão mais nova do Kelvaro. Esta versão o deixa como está, então as respostas que você der agora não ficam guardadas neste computador. O servidor da escola as guarda.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>O servidor da escola tem desta sessão: %1 e %2.</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progresso de %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salvar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Testes cronometrados: respostas certas por data</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Nenhum teste cronometrado ainda: cada teste cronometrado vai aparecer aqui.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Salvar como &amp;CSV...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Limpar &amp;histórico...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Lendo o histórico...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, deixada de fora</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>Deixada de fora enquanto “Sem a tabuada do 1” estiver ligado</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>Não é possível ler o histórico de respostas, então não há nada para mostrar. O treino continua sem ele.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Nenhuma resposta ainda: nenhuma conta foi perguntada, e o treino vai preenchendo a tabela.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>O gráfico dos testes cronometrados não pode ser mostrado: falta a parte do Kelvaro que o desenha.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Testes cronometrados</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respostas certas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 respostas.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>Não é possível ler o histórico de respostas, então nada foi salvo.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>Não foi possível salvar as respostas em %1.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>Apagar do histórico todas as respostas e testes cronometrados de %1? Os recordes continuam.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Não foi possível limpar o histórico.</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Tempo mediano: %1 s</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>O Kelvaro tem quase certeza de que será lembrado amanhã.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>O Kelvaro tem bastante certeza de que será lembrado amanhã.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>O Kelvaro ainda não tem certeza de que será lembrado amanhã.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. Recorde: %2, em %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n teste cronometrado</numerusform>
            <numerusform>%n testes cronometrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n acerto</numerusform>
            <numerusform>%n acertos</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>O histórico foi apagado neste computador, mas ainda não no servidor da escola. O Kelvaro vai tentar de novo mais tarde.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2, %3
Última resposta: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n acerto</numerusform>
            <numerusform>%n acertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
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
            <numerusform>Contas que você já sabe: %1 de %n perguntada</numerusform>
            <numerusform>Contas que você já sabe: %1 de %n perguntadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Respostas nesta semana: %n</numerusform>
            <numerusform>Respostas nesta semana: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Tempo de treino nesta semana: %1</translation>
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
        <translation>Mistas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> Qual tabuada?</translation>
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
        <translation>precisa de treino</translation>
    </message>
    <message>
        <source>known</source>
        <translation>já sabe</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendendo</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>ainda não perguntada</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>deixada de fora</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>a última resposta estava errada, ou está sendo esquecida agora</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>amanhã você ainda vai saber: certa em dois dias diferentes, e bem lembrada</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>perguntada, mas ainda sem certeza de durar até amanhã</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nunca perguntada</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>as contas com 1, enquanto “Sem a tabuada do 1” estiver ligado</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Seu histórico de treino foi salvo por uma versão mais nova do Kelvaro. Esta versão o deixa como está, então as respostas que você der agora não serão guardadas.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Suas respostas chegam ao servidor da escola.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Suas respostas não chegam ao servidor da escola: este computador não conhece nenhum servidor escolar com o nome kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Suas respostas não chegam ao servidor da escola: ele não as aceita deste computador. Pergunte ao seu professor.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Suas respostas não chegam ao servidor da escola agora: não é possível alcançá-lo. O Kelvaro as guarda e as envia mais tarde.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Suas respostas não podem chegar a um servidor escolar: o Kelvaro precisa do pacote libqt6sql6-psql para isso.</translation>
    </message>
</context>
</TS>
