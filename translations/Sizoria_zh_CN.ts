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
</TS>
