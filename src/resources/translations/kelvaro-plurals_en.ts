<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</context>
</TS>
