<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Runhub</name>
    <message>
        <source>Welcome to Carvelle</source>
        <translation>欢迎使用 Carvelle</translation>
    </message>
    <message>
        <source>Default software settings settings initialize</source>
        <translation>默认软件设置初始化</translation>
    </message>
    <message>
        <source>Default software language information initialize</source>
        <translation>默认软件语言信息初始化</translation>
    </message>
    <message>
        <source>Model language information initialize</source>
        <translation>模型语言信息初始化</translation>
    </message>
    <message>
        <source>Default calculation parameters initialize</source>
        <translation>默认计算参数初始化</translation>
    </message>
    <message>
        <source>Default GUI settings initialize</source>
        <translation>默认界面设置初始化</translation>
    </message>
    <message>
        <source>Ready to prepare GUI</source>
        <translation>准备生成界面</translation>
    </message>
</context>
</TS>
