<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TeshMainWindow</name>
    <message>
        <location filename="../app/workspace/teshmainwindow.ui" line="14"/>
        <source>Sizoria</source>
        <translation>Sizoria</translation>
    </message>
</context>
<context>
    <name>VLineEdit</name>
    <message>
        <location filename="../app/workspace/vlineedit.ui" line="14"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/vlineedit.ui" line="46"/>
        <source>[Name]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/vlineedit.ui" line="72"/>
        <source>[value]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/vlineedit.ui" line="89"/>
        <source>[unit]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VParticle2DChart</name>
    <message>
        <location filename="../charts/vparticle2dchart.cpp" line="84"/>
        <source>No size distribution</source>
        <translation>无粒度分布</translation>
    </message>
    <message>
        <location filename="../charts/vparticle2dchart.cpp" line="86"/>
        <source>Empty size range</source>
        <translation>粒度范围为空</translation>
    </message>
    <message>
        <location filename="../charts/vparticle2dchart.cpp" line="90"/>
        <source>No particles in this size range</source>
        <translation>该粒度范围内没有颗粒</translation>
    </message>
    <message>
        <location filename="../charts/vparticle2dchart.cpp" line="95"/>
        <source>No particle fits in the picture</source>
        <translation>没有颗粒能放入图中</translation>
    </message>
</context>
</TS>
