#include "app/command_table.h"

#include <map>

#include "ui/command_ids.h"

const std::vector<MenuDefinition>& MenuBarDefinition() {
    static const std::vector<MenuDefinition> menus{
        {"文件(&F)",
         {{kFileNew, "新建(&N)\tCtrl+N"},
          {kFileOpen, "打开(&O)...\tCtrl+O"},
          {kImportSgf, "导入SGF文件(&W)..."},
          {kFileSave, "保存(&S)\tCtrl+S"},
          {kFileSaveAs, "另存为(&A)..."},
          {kSaveAsSgf, "另存为SGF文件(&F)..."},
          {},
          {kFilePrint, "打印(&P)...\tCtrl+P"},
          {kFilePrintPreview, "打印预览(&V)"},
          {kFilePrintSetup, "打印设置(&R)..."},
          {},
          {kFileRecent, "最近文件"},
          {},
          {kAppExit, "退出(&X)"},
          {},
          {}}},  // the empty last item shows as one more line
        {"编辑(&E)",
         {{kEditUndo, "撤消(&U)\tCtrl+Z"},
          {},
          {kEditCut, "剪切(&T)\tCtrl+X"},
          {kEditCopy, "复制(&C)\tCtrl+C"},
          {kEditPaste, "粘贴(&P)\tCtrl+V"}}},
        {"功能(&G)",
         {{kPass, "虚着Pass(&P)"},
          {kDudBomb, "扔虚弹(&D)\tCtrl+D"},
          {kClearAllStars, "清空全部黑白星(&Q)"},
          {kFlowerCondition, "花子条件变黑白(&B)"}}},
        {"打谱(&D)",
         {{kStepBack, "后退一手(&B)\tCtrl+B"},
          {kStepForward, "前进一手(&F)\tCtrl+F"},
          {kStepBackTen, "后退十手"},
          {kStepForwardTen, "前进十手"},
          {kGoToStart, "后退到开局(&S)"},
          {kGoToEnd, "前进到终局(&E)"}}},
        {"设置(&S)",
         {{kTogglePlayMode, "切换人人和人机对弈模式"},
          {kToggleLayerDisplay, "切换显示全息和底层棋局"},
          {kToggleCaptureMode, "切换自动和手动提吃棋串"},
          {kToggleManualStars, "切换自动和手动加删黑白星"},
          {kBoard19, "切换为19路棋盘"},
          {kBoard13, "切换为13路棋盘"},
          {kBoard9, "切换为9路棋盘"},
          {kToggleFlowerStyle, "切换显示全息棋局花子图案"}}},
        {"查看(&V)",
         {{kShowNoNumbers, "不显示手数(&O)"},
          {kShowLastNumber, "显示最后1手手数(&A)"},
          {kShowLastTenNumbers, "显示最后10手手数(&J)"},
          {kShowAllNumbers, "显示全部手数(&N)"},
          {kViewToolbar, "工具栏(&T)"},
          {kViewStatusBar, "状态栏(&S)"}}},
        {"帮助(&H)",
         {{kHelpDocument, "Weyra软件帮助文档(&H)..."},
          {kAppAbout, "关于Korvel三色围棋Weyra(&A)..."}}},
    };
    return menus;
}

const std::vector<int>& ToolbarDefinition() {
    static const std::vector<int> buttons{
        kFileNew,
        kFileOpen,
        kFileSave,
        0,
        kGoToStart,
        kStepBackTen,
        kStepBack,
        kStepForward,
        kStepForwardTen,
        kGoToEnd,
        0,
        kPass,
        kShowNoNumbers,
        kShowLastNumber,
        kShowLastTenNumbers,
        kShowAllNumbers,
        kDudBomb,
        0,
        kRightDeleteString,
        kRightAddBlackStar,
        kRightAddWhiteStar,
        kRightDeleteStars,
        kRightDeleteStone,
        0,
        kToggleManualStars,
        kTogglePlayMode,
        kToggleLayerDisplay,
        kToggleCaptureMode,
        kFlowerCondition,
    };
    return buttons;
}

QList<QKeySequence> ShortcutsOf(int id) {
    // The keys the menu names; the undo, cut, copy and paste keys reach commands that are
    // always grey, so they do nothing.
    switch (id) {
        case kFileNew:
            return {QKeySequence(Qt::CTRL | Qt::Key_N)};
        case kFileOpen:
            return {QKeySequence(Qt::CTRL | Qt::Key_O)};
        case kFileSave:
            return {QKeySequence(Qt::CTRL | Qt::Key_S)};
        case kFilePrint:
            return {QKeySequence(Qt::CTRL | Qt::Key_P)};
        case kDudBomb:
            return {QKeySequence(Qt::CTRL | Qt::Key_D)};
        case kStepBack:
            return {QKeySequence(Qt::CTRL | Qt::Key_B)};
        case kStepForward:
            return {QKeySequence(Qt::CTRL | Qt::Key_F)};
        case kEditUndo:
            return {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)};
        case kEditCut:
            return {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)};
        case kEditCopy:
            return {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)};
        case kEditPaste:
            return {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)};
        default:
            return {};
    }
}

std::optional<CommandStrings> CommandStringsOf(int id) {
    // prompt \n tooltip, as the string table holds them; the framework's own commands carry
    // its standard prompts.
    static const std::map<int, const char*> strings{
        {kFileNew, "建立新文档\n新建"},
        {kFileOpen, "打开一个现有文档\n打开"},
        {kFileSave, "保存活动文档\n保存"},
        {kFileSaveAs, "用新名称保存活动文档\n另存为"},
        {kFilePrintSetup, "改变打印机及打印选项\n打印设置"},
        {kFilePrint, "打印活动文档\n打印"},
        {kFilePrintPreview, "显示整页\n打印预览"},
        {kFileRecent, "打开该文档\n最近文件"},
        {kAppExit, "退出应用程序；提示保存文档\n退出"},
        {kEditUndo, "撤消最后一步操作\n撤消"},
        {kEditCut, "剪切所选内容，将其放入剪贴板\n剪切"},
        {kEditCopy, "复制所选内容，将其放入剪贴板\n复制"},
        {kEditPaste, "插入剪贴板内容\n粘贴"},
        {kAppAbout, "显示程序信息，版本号和版权\n关于"},
        {kViewToolbar, "显示或隐藏工具栏\n显隐工具栏"},
        {kViewStatusBar, "显示或隐藏状态栏\n显隐状态栏"},
        {kDudBomb, "扔虚弹\n扔虚弹"},
        {kStepBack, "后退一手\n后退1手"},
        {kStepForward, "前进一手\n前进1手"},
        {kGoToStart, "到棋谱还没有落子的开始\n到开局"},
        {kGoToEnd, "前进到棋谱的最后一手\n到终局"},
        {kPass, "Pass 1手/虚着1手\n虚着Pass"},
        {kShowLastTenNumbers, "显示最后10手手数\n显示最后10手手数"},
        {kShowAllNumbers, "显示全部手数\n显示全部手数"},
        {kShowLastNumber, "显示最后1手手数\n显示最后1手手数"},
        {kRightDeleteString, "定义鼠标右键点击手动删除棋串\n定义鼠标右键点击手动删除棋串"},
        {kRightAddBlackStar, "定义鼠标右键点击花棋串加黑星\n定义鼠标右键点击花棋串加黑星"},
        {kRightAddWhiteStar, "定义鼠标右键点击花棋串加白星\n定义鼠标右键点击花棋串加白星"},
        {kRightDeleteStars,
         "定义鼠标右键点击花棋串删除其黑白星\n定义鼠标右键点击花棋串删除其黑白星"},
        {kRightDeleteStone, "定义鼠标右键点击手动删除单个棋子\n定义鼠标右键点击手动删除单个棋子"},
        {kClearAllStars, "清空全部花棋串所加黑白星\n清空全部黑白星"},
        {kStepBackTen, "后退十手\n后退10手"},
        {kStepForwardTen, "前进十手\n前进10手"},
        {kToggleCaptureMode, "切换自动和手动提吃棋串\n切换自动和手动提吃棋串"},
        {kShowNoNumbers, "不显示手数\n不显示手数"},
        {kImportSgf, "导入SGF棋谱文件\n导入sgf文件"},
        {kToggleLayerDisplay, "切换显示全息和底层棋局\n切换显示全息和底层棋局"},
        {kToggleManualStars, "切换自动和手动加删黑白星\n切换自动和手动加删黑白星"},
        {kTogglePlayMode, "切换人人和人机对弈模式\n切换人人和人机对弈模式"},
        {kSaveAsSgf, "将棋谱保存为SGF格式\n另存为SGF文件"},
        {kFlowerCondition, "花子条件变黑白\n花子条件变黑白"},
        {kToggleFlowerStyle, "切换显示全息棋局花子图案\n切换显示全息棋局花子图案"},
    };
    const auto it = strings.find(id);
    if (it == strings.end()) return std::nullopt;
    const QString both = QString::fromUtf8(it->second);
    const qsizetype cut = both.indexOf('\n');
    return CommandStrings{both.left(cut), both.mid(cut + 1)};
}

QString MainFrameTitle() {
    return QString::fromUtf8("Korvel三色围棋Weyra3.0  …… Korvel围棋Sarketon打谱及人机对弈软件 ……");
}
QString IdleText() {
    return QString::fromUtf8("就绪");
}
QString EngineBusyText() {
    return QString::fromUtf8("引擎思考中…");
}
QString AppCaption() {
    return QStringLiteral("Sarketon");
}
