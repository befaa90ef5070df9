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
    <name>UEditRangesDialog</name>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="17"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="33"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="50"/>
        <location filename="../app/editors/ueditrangesdialog.ui" line="594"/>
        <source>Abstract</source>
        <translation>摘要</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="69"/>
        <source>100000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="72"/>
        <source>editing file ID</source>
        <translation>编辑文件编号</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="91"/>
        <source>Process</source>
        <translation>工艺</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="94"/>
        <source>process name</source>
        <translation>工艺名称</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="155"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save the current file&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;保存当前文件&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="158"/>
        <location filename="../app/editors/ueditrangesdialog.ui" line="209"/>
        <location filename="../app/editors/ueditrangesdialog.ui" line="655"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="206"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the math model of the calculation function&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;选择计算函数的数学模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="269"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="316"/>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="333"/>
        <source>ID</source>
        <translation>编号</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="380"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="399"/>
        <source>PSD Ranges</source>
        <translation>粒度分布区间</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="426"/>
        <source>Up</source>
        <translation>上限</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="431"/>
        <source>Down</source>
        <translation>下限</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="436"/>
        <source>Range</source>
        <translation>区间</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="441"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="446"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="451"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="456"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="461"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="466"/>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="471"/>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="476"/>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="481"/>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="486"/>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="491"/>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="496"/>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="501"/>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="506"/>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="511"/>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="516"/>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="521"/>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="526"/>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="531"/>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="536"/>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="597"/>
        <source>abstract</source>
        <translation>摘要</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="616"/>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="633"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="652"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter a calculation task&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;提交计算任务&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="711"/>
        <source>Ranges</source>
        <translation>粒度区间</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="728"/>
        <source>Range Count</source>
        <translation>区间数</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="770"/>
        <source>[down value]</source>
        <translation>[下限值]</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="789"/>
        <source>[up value]</source>
        <translation>[上限值]</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="825"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.ui" line="872"/>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="271"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="303"/>
        <source>Parameters accepted.</source>
        <translation>参数已接受。</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="305"/>
        <source>Wrong input.</source>
        <translation>输入有误。</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="394"/>
        <source>Wrong input!</source>
        <translation>输入有误！</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="399"/>
        <source>File content generated.</source>
        <translation>文件内容已生成。</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="434"/>
        <source>File existing</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="435"/>
        <source>Target file is existing now, recover it or not?</source>
        <translation>目标文件已存在，是否覆盖？</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="444"/>
        <source>Target file exists, do you want to recover it?</source>
        <translation>目标文件已存在，确定要覆盖吗？</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="450"/>
        <source>File not saved.</source>
        <translation>文件未保存。</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="453"/>
        <source>File saved.</source>
        <translation>文件已保存。</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="479"/>
        <source>Target file is not existing.</source>
        <translation>目标文件不存在。</translation>
    </message>
    <message>
        <location filename="../app/editors/ueditrangesdialog.cpp" line="519"/>
        <source>No valid file selected</source>
        <translation>未选择有效文件</translation>
    </message>
</context>
<context>
    <name>UPSDResultDialog</name>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="17"/>
        <source>Result Dialog</source>
        <translation>结果对话框</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="60"/>
        <source>Size Distribution</source>
        <translation>粒度分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="99"/>
        <source>PSD-Inf</source>
        <translation>粒度分布信息</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="114"/>
        <source>Particle Size Distribution Factors</source>
        <translation>粒度分布参数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="130"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3303"/>
        <source>If you can see this, you should set the calculation parameters first.</source>
        <translation>如果看到此提示，请先设置计算参数。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="146"/>
        <source>PSD Peak Parameters</source>
        <translation>粒度分布峰参数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="209"/>
        <source>Reset Peak</source>
        <translation>重置峰</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="224"/>
        <source>PSD-Ranges</source>
        <translation>区间粒度分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="239"/>
        <source>PSD of different ranges</source>
        <translation>各粒度区间的分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="289"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="760"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1305"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1846"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3993"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5802"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8208"/>
        <source>Y Range</source>
        <translation>Y 范围</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="429"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1020"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1565"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2106"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4253"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6062"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8348"/>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="449"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1040"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1585"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2126"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4273"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6082"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8368"/>
        <source>Axis X</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="469"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1060"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1605"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2146"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4293"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6102"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8388"/>
        <source>Axis Y</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="489"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1080"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1625"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2166"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4313"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6122"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8408"/>
        <source>Axis X title</source>
        <translation>X 轴标题</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="509"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1100"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1645"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2186"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4333"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6142"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8428"/>
        <source>Axis Y title</source>
        <translation>Y 轴标题</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="556"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1147"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1692"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2233"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4380"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6189"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7212"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7945"/>
        <source>Copy Data</source>
        <translation>复制数据</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="603"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1194"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1739"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2280"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4427"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6236"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7306"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8039"/>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="619"/>
        <source>Errors Total</source>
        <translation>总误差</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="651"/>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="679"/>
        <source>PSD-Smooth</source>
        <translation>平滑粒度分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="694"/>
        <source>The smooth frequency PSD function</source>
        <translation>平滑的频率粒度分布函数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="744"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1289"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1830"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3977"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5786"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8072"/>
        <source>X Range</source>
        <translation>X 范围</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1224"/>
        <source>AC-PSD</source>
        <translation>累积粒度分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1239"/>
        <source>The smooth accumulated PSD function.</source>
        <translation>平滑的累积粒度分布函数。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1765"/>
        <source>PSD-Numeric</source>
        <translation>数量粒度分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="1780"/>
        <source>The numerical particle size distribution</source>
        <translation>按颗粒数量计的粒度分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2306"/>
        <source>Rand Range</source>
        <translation>任意区间</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2321"/>
        <source>Rand Range Calculation</source>
        <translation>任意区间计算</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2337"/>
        <source>Fraction</source>
        <translation>质量分数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2369"/>
        <source> wt.%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2385"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2738"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6991"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7377"/>
        <source>Target Range [a,b] (a&lt;b) um</source>
        <translation>目标范围 [a,b] (a&lt;b) um</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2401"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2754"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7007"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7393"/>
        <source>Range (μm)</source>
        <translation>范围 (μm)</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2417"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2770"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4880"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7023"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7409"/>
        <source>Range to</source>
        <translation>范围上限</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2465"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2544"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2818"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2897"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4728"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7071"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7150"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7457"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7536"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7615"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7678"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7741"/>
        <source> um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2496"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2849"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4959"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7102"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7488"/>
        <source>Range from</source>
        <translation>范围下限</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2606"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2959"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4474"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5069"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5184"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6283"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7259"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7992"/>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2622"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2975"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5085"/>
        <source>Saved Calculation</source>
        <translation>计算记录</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2659"/>
        <source>Sm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2674"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2690"/>
        <source>Specific Surface Area</source>
        <translation>比表面积</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="2722"/>
        <source> m2/g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3055"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3102"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6774"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8518"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8774"/>
        <source>Keypoint</source>
        <translation>关键点</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3149"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6821"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8565"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8821"/>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3196"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6868"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8612"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8868"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3229"/>
        <source>PREP Study</source>
        <translation>PREP 研究</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3272"/>
        <source>PREP Inf</source>
        <translation>PREP 信息</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3287"/>
        <source>Plasma Rotating Electrode Process Parameters</source>
        <translation>等离子旋转电极雾化工艺参数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3336"/>
        <source>PREP core parameters</source>
        <translation>PREP 核心参数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3352"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6644"/>
        <source>Rotating Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3384"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3622"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3745"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6676"/>
        <source> rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3415"/>
        <source>Bar Diameter</source>
        <translation>棒料直径</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3447"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4539"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4928"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5007"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6487"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6550"/>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3509"/>
        <source>Re-Calculate</source>
        <translation>重新计算</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3542"/>
        <source>Auto find the best parameter</source>
        <translation>自动寻找最佳参数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3558"/>
        <source>Rotating Speed Range (rpm)</source>
        <translation>转速范围 (rpm)</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3574"/>
        <source>Target Range (um)</source>
        <translation>目标范围 (um)</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3867"/>
        <source>Match</source>
        <translation>匹配</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3883"/>
        <source>Ready for the match task.</source>
        <translation>匹配任务已就绪。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3912"/>
        <source>Molten Pool</source>
        <translation>熔池</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="3927"/>
        <source>Molten pool shape information</source>
        <translation>熔池形状信息</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4507"/>
        <source>Molten pool max depth</source>
        <translation>熔池最大深度</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4570"/>
        <source>Melting rate</source>
        <translation>熔化速率</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4602"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6613"/>
        <source> mm/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4633"/>
        <source>Viscosity</source>
        <translation>黏度</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4665"/>
        <source> mPa*s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4696"/>
        <source>Molten pool thickness</source>
        <translation>熔池厚度</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4769"/>
        <source>Soften Layer</source>
        <translation>软化层</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4784"/>
        <source>Soften layer problem</source>
        <translation>软化层问题</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4800"/>
        <source>Average Stress</source>
        <translation>平均应力</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4832"/>
        <source> MPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4848"/>
        <source>Target Range [r1,r2] (r1&lt;r2) mm</source>
        <translation>目标范围 [r1,r2] (r1&lt;r2) mm</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="4864"/>
        <source>Range (mm)</source>
        <translation>范围 (mm)</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5122"/>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5137"/>
        <source>PSD Fitting</source>
        <translation>粒度分布拟合</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5231"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5264"/>
        <source>Cpu logic count select</source>
        <translation>CPU 逻辑核数选择</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5312"/>
        <source>Peak count</source>
        <translation>峰数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5343"/>
        <source>Peak function mode</source>
        <translation>峰函数类型</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5374"/>
        <source>X Range (um)</source>
        <translation>X 范围 (um)</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5510"/>
        <source>Shape factor</source>
        <translation>形状因子</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5570"/>
        <source>Shape factor evolve</source>
        <translation>形状因子演化</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5630"/>
        <source>Shape factor evolve count</source>
        <translation>形状因子演化次数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="5737"/>
        <source>Vibration</source>
        <translation>振动</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6329"/>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6361"/>
        <source> g/cm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6392"/>
        <source>Elastic Modulus</source>
        <translation>弹性模量</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6424"/>
        <source> GPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6455"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6518"/>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6581"/>
        <source>Melting Linear Rate</source>
        <translation>线熔化速率</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6900"/>
        <source>Virtual Analysis</source>
        <translation>虚拟分析</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6943"/>
        <source>2D View</source>
        <translation>二维视图</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="6958"/>
        <source>2D sphere series like SEM</source>
        <translation>类 SEM 二维球形颗粒图</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7329"/>
        <source>Sieving</source>
        <translation>筛分</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7344"/>
        <source>Real Sieving</source>
        <translation>实际筛分</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7567"/>
        <source>Target Mesh Range um</source>
        <translation>目标筛孔范围 um</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7583"/>
        <source>Size</source>
        <translation>孔径</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7646"/>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7709"/>
        <source>String diameter</source>
        <translation>丝径</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7772"/>
        <source>Hole Count</source>
        <translation>筛孔数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7835"/>
        <source>Hitting Count</source>
        <translation>敲击次数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="7851"/>
        <source>Hitting</source>
        <translation>敲击</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8644"/>
        <source>Parameters Edit</source>
        <translation>参数编辑</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8664"/>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8727"/>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8915"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8953"/>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="8990"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="9027"/>
        <source>Mode Code</source>
        <translation>模式代码</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="9137"/>
        <source>Project ID</source>
        <translation>项目编号</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="9174"/>
        <source>Project Abstract</source>
        <translation>项目摘要</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="9211"/>
        <source>Material Abstract</source>
        <translation>材料摘要</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="9248"/>
        <source>Process Abstract</source>
        <translation>工艺摘要</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="9285"/>
        <source>Thermal Abstract</source>
        <translation>热学摘要</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="9322"/>
        <source>Ranges Abstract</source>
        <translation>粒度区间摘要</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.ui" line="9376"/>
        <source>Ranges</source>
        <translation>粒度区间</translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="18"/>
        <source>Particle Size Distribution Factors: </source>
        <translation>粒度分布参数: </translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="27"/>
        <source>Peak </source>
        <translation>峰 </translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="30"/>
        <source>Peak mode: </source>
        <translation>峰类型: </translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="31"/>
        <source>Fraction: </source>
        <translation>占比: </translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="32"/>
        <source>Peak value: </source>
        <translation>峰值: </translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="36"/>
        <location filename="../app/workspace/psdreport.cpp" line="39"/>
        <source>Peak shape: </source>
        <translation>峰形参数: </translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="51"/>
        <source>Meshes count: </source>
        <translation>筛网数: </translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="54"/>
        <source>Range: </source>
        <translation>区间: </translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="70"/>
        <source>Rosin-Rammler Distribution</source>
        <translation>Rosin-Rammler 分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="72"/>
        <source>Normal Distribution</source>
        <translation>正态分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/psdreport.cpp" line="74"/>
        <source>Log-Normal Distribution</source>
        <translation>对数正态分布</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="200"/>
        <source>No PSD settings</source>
        <translation>无粒度分布设置</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="201"/>
        <source>No PSD settings, calculation stop</source>
        <translation>无粒度分布设置，计算停止</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="322"/>
        <source>New project.</source>
        <translation>已新建项目。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="561"/>
        <source>Reload Project </source>
        <translation>重新加载项目 </translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="591"/>
        <source>figure saved in </source>
        <translation>图已保存至 </translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="601"/>
        <source>Ranges not accepted: the count or the limits do not fit.</source>
        <translation>粒度区间未被接受：区间数或上下限不匹配。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="639"/>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1020"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="640"/>
        <source>Your current project will be lost if not saved. Do you still want to quit the task?</source>
        <translation>当前项目如未保存将会丢失。仍要退出此任务吗？</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="692"/>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="695"/>
        <source>Simulation</source>
        <translation>模拟</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="692"/>
        <source>Experiment</source>
        <translation>实验</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="695"/>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="722"/>
        <source>diameter</source>
        <translation>粒径</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="723"/>
        <source>fraction</source>
        <translation>质量分数</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="724"/>
        <source>frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="741"/>
        <source>cumulated frequency</source>
        <translation>累积频率</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="938"/>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="939"/>
        <source>No psd settings</source>
        <translation>无粒度分布设置</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="957"/>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="983"/>
        <source>range</source>
        <translation>区间</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="962"/>
        <source>Single range specific surface area task done.</source>
        <translation>单区间比表面积计算完成。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="963"/>
        <source>Specific surface area undefined for this range.</source>
        <translation>该区间的比表面积无定义。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="986"/>
        <source>Single range fraction task done.</source>
        <translation>单区间质量分数计算完成。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1020"/>
        <source>Hit count too large for single sieving.</source>
        <translation>敲击次数过多，无法进行单次筛分。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1025"/>
        <source>Single Sieving</source>
        <translation>单次筛分</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1026"/>
        <source>Single sieving will take about %1 s, and the window will not respond meanwhile. Run it?</source>
        <translation>单次筛分大约需要 %1 s，期间窗口将无响应。是否运行？</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1060"/>
        <source>Show the calculation information.</source>
        <translation>显示计算信息。</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1067"/>
        <source>Peak Parameters Changed</source>
        <translation>峰参数已更改</translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1079"/>
        <source>PREP Particle 2D figure saved in </source>
        <translation>PREP 颗粒二维图已保存至 </translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1088"/>
        <source>Single Sieving figure saved in </source>
        <translation>单次筛分图已保存至 </translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1095"/>
        <source>Figure could not be saved in </source>
        <translation>图无法保存至 </translation>
    </message>
    <message>
        <location filename="../app/workspace/upsdresultdialog.cpp" line="1104"/>
        <source>Data copy in clipboard.</source>
        <translation>数据已复制到剪贴板。</translation>
    </message>
</context>
<context>
    <name>USelectFileDialog</name>
    <message>
        <location filename="../app/editors/uselectfiledialog.ui" line="17"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location filename="../app/editors/uselectfiledialog.ui" line="72"/>
        <source>Welcome this is a demo text!</source>
        <translation>欢迎！这是一段演示文本！</translation>
    </message>
    <message>
        <location filename="../app/editors/uselectfiledialog.ui" line="119"/>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../app/editors/uselectfiledialog.ui" line="166"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VConsoleWindow</name>
    <message>
        <location filename="../app/editors/vconsolewindow.ui" line="17"/>
        <source>Calculating</source>
        <translation>正在计算</translation>
    </message>
    <message>
        <location filename="../app/editors/vconsolewindow.ui" line="120"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../app/editors/vconsolewindow.ui" line="136"/>
        <source>Output Content of the splinecurves</source>
        <translation>样条曲线输出内容</translation>
    </message>
    <message>
        <location filename="../app/editors/vconsolewindow.cpp" line="114"/>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <location filename="../app/editors/vconsolewindow.cpp" line="114"/>
        <source>Quit will cause break down, do you still want to do it?</source>
        <translation>退出将导致计算中断，仍要退出吗？</translation>
    </message>
</context>
<context>
    <name>VLineEdit</name>
    <message>
        <location filename="../app/workspace/vlineedit.ui" line="14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../app/workspace/vlineedit.ui" line="46"/>
        <source>[Name]</source>
        <translation>[名称]</translation>
    </message>
    <message>
        <location filename="../app/workspace/vlineedit.ui" line="72"/>
        <source>[value]</source>
        <translation>[数值]</translation>
    </message>
    <message>
        <location filename="../app/workspace/vlineedit.ui" line="89"/>
        <source>[unit]</source>
        <translation>[单位]</translation>
    </message>
</context>
<context>
    <name>VParticle2DChart</name>
    <message>
        <location filename="../charts/vparticle2dchart.cpp" line="88"/>
        <source>No size distribution</source>
        <translation>无粒度分布</translation>
    </message>
    <message>
        <location filename="../charts/vparticle2dchart.cpp" line="90"/>
        <source>Empty size range</source>
        <translation>粒度范围为空</translation>
    </message>
    <message>
        <location filename="../charts/vparticle2dchart.cpp" line="94"/>
        <source>No particles in this size range</source>
        <translation>该粒度范围内没有颗粒</translation>
    </message>
    <message>
        <location filename="../charts/vparticle2dchart.cpp" line="99"/>
        <source>No particle fits in the picture</source>
        <translation>没有颗粒能放入图中</translation>
    </message>
</context>
</TS>
