<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, the %2s, %n of %3 known</numerusform>
            <numerusform>%1, the %2s, %n of %3 known</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%n of %1 known</numerusform>
            <numerusform>%n of %1 known</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of a timed test&apos;s right answers</extracomment>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>%n wrong</numerusform>
            <numerusform>%n wrong</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Practised this week: %n min</numerusform>
            <numerusform>Practised this week: %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Answers this week: %n</numerusform>
            <numerusform>Answers this week: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message numerus="yes">
        <source>%1: %n missed (%2)</source>
        <extracomment>In &quot;Needs help now&quot;: %1 the pupil, %n the facts missed in the last 10 minutes, %2 the facts</extracomment>
        <translation>
            <numerusform>%1: %n missed (%2)</numerusform>
            <numerusform>%1: %n missed (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: %n wrong</numerusform>
            <numerusform>%1: %n wrong</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n wrong</numerusform>
            <numerusform>%n wrong</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n percent right</numerusform>
            <numerusform>%n percent right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 of %n answer</numerusform>
            <numerusform>%1 of the %n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 of %n timed test</numerusform>
            <numerusform>%1 of the %n timed tests</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n timed test</numerusform>
            <numerusform>%n timed tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n wrong</numerusform>
            <numerusform>%n wrong</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Facts known: %1 of %n asked</source>
        <comment>count of the facts asked</comment>
        <translation>
            <numerusform>Facts known: %1 of %n asked</numerusform>
            <numerusform>Facts known: %1 of %n asked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Answers this week: %n</numerusform>
            <numerusform>Answers this week: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
