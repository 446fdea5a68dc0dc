#include "app/command_table.h"

#include <QStatusBar>
#include <algorithm>
#include <map>

#include "app/main_frame.h"
#include "app/recent_files.h"
#include "ui/command_ids.h"
#include "weyra_version.h"

namespace {

QKeySequence Ctrl(Qt::Key key) {
    return QKeySequence(Qt::CTRL | key);
}

bool CanStepBack(const CMainFrame& f) {
    return f.Document().CanStepBack();
}
bool CanStepForward(const CMainFrame& f) {
    return f.Document().CanStepForward();
}

}  // namespace

const std::vector<Command>& Commands() {
    // Prompts and tooltips as the string table holds them; the framework's own commands carry
    // its standard prompts.
    static const std::vector<Command> commands{
        // 文件(&F)
        {.id = kFileNew,
         .menu = Menu::kFile,
         .text = "新建(&N)\tCtrl+N",
         .keys = {Ctrl(Qt::Key_N)},
         .prompt = "建立新文档",
         .tooltip = "新建",
         .toolbar = {1, 1},
         .run = [](CMainFrame& f) { f.OnFileNew(); },
         .changesGame = true},
        {.id = kFileOpen,
         .menu = Menu::kFile,
         .text = "打开(&O)...\tCtrl+O",
         .keys = {Ctrl(Qt::Key_O)},
         .prompt = "打开一个现有文档",
         .tooltip = "打开",
         .toolbar = {1, 2},
         .run = [](CMainFrame& f) { f.OnFileOpen(); },
         .changesGame = true},
        {.id = kImportSgf,
         .menu = Menu::kFile,
         .text = "导入SGF文件(&W)...",
         .prompt = "导入SGF棋谱文件",
         .tooltip = "导入sgf文件",
         .run = [](CMainFrame& f) { f.OnImportSgf(); },
         .changesGame = true},
        {.id = kFileSave,
         .menu = Menu::kFile,
         .text = "保存(&S)\tCtrl+S",
         .keys = {Ctrl(Qt::Key_S)},
         .prompt = "保存活动文档",
         .tooltip = "保存",
         .toolbar = {1, 3},
         .run = [](CMainFrame& f) { f.OnFileSave(); },
         .enabled = [](const CMainFrame& f) { return f.Document().CanSave(); }},
        {.id = kFileSaveAs,
         .menu = Menu::kFile,
         .text = "另存为(&A)...",
         .prompt = "用新名称保存活动文档",
         .tooltip = "另存为",
         .run = [](CMainFrame& f) { f.OnFileSaveAs(); }},
        {.id = kSaveAsSgf,
         .menu = Menu::kFile,
         .text = "另存为SGF文件(&F)...",
         .separatorsAfter = 1,
         .prompt = "将棋谱保存为SGF格式",
         .tooltip = "另存为SGF文件",
         .run = [](CMainFrame& f) { f.OnSaveAsSgf(); }},
        {.id = kExportPicture,
         .menu = Menu::kFile,
         .text = "导出图片(&I)...",
         .prompt = "把当前显示的棋盘保存为 PNG 或 SVG 图片",
         .tooltip = "导出图片",
         .run = [](CMainFrame& f) { f.OnExportPicture(); }},
        {.id = kGameInfo,
         .menu = Menu::kFile,
         .text = "棋局信息(&G)...",
         .separatorsAfter = 1,
         .prompt = "查看和编辑对局双方、贴目、结果、日期、赛事和评论",
         .tooltip = "棋局信息",
         .run = [](CMainFrame& f) { f.OnGameInfo(); },
         .changesGame = true},
        {.id = kFilePrint,
         .menu = Menu::kFile,
         .text = "打印(&P)...\tCtrl+P",
         .keys = {Ctrl(Qt::Key_P)},
         .prompt = "打印活动文档",
         .tooltip = "打印",
         .run = [](CMainFrame& f) { f.OnFilePrint(); }},
        {.id = kFilePrintPreview,
         .menu = Menu::kFile,
         .text = "打印预览(&V)",
         .prompt = "显示整页",
         .tooltip = "打印预览",
         .run = [](CMainFrame& f) { f.OnFilePrintPreview(); }},
        {.id = kFilePrintSetup,
         .menu = Menu::kFile,
         .text = "打印设置(&R)...",
         .separatorsAfter = 1,
         .prompt = "改变打印机及打印选项",
         .tooltip = "打印设置",
         .run = [](CMainFrame& f) { f.OnFilePrintSetup(); }},
        {.id = kFileRecent,
         .menu = Menu::kFile,
         .text = "最近文件",
         .separatorsAfter = 1,
         .prompt = "打开该文档",
         .tooltip = "最近文件",
         .run = [](CMainFrame&) {},  // its submenu opens the files
         .changesGame = true,
         .enabled = [](const CMainFrame&) { return !RecentFiles::List().isEmpty(); }},
        {.id = kAppExit,
         .menu = Menu::kFile,
         .text = "退出(&X)",
         .separatorsAfter = 2,  // the menu's empty last item shows as one more line
         .prompt = "退出应用程序；提示保存文档",
         .tooltip = "退出",
         .run = [](CMainFrame& f) { f.close(); }},

        // 编辑(&E)
        {.id = kEditUndo,
         .menu = Menu::kEdit,
         .text = "撤消(&U)\tCtrl+Z",
         .keys = {Ctrl(Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
         .prompt = "撤消最后一步操作",
         .tooltip = "撤消",
         .run = [](CMainFrame& f) { f.OnEditUndo(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.History().CanUndo(); }},
        {.id = kEditRedo,
         .menu = Menu::kEdit,
         .text = "重做(&R)\tCtrl+Shift+Z",
         .separatorsAfter = 1,
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Ctrl(Qt::Key_Y)},
         .prompt = "重做撤消的操作",
         .tooltip = "重做",
         .run = [](CMainFrame& f) { f.OnEditRedo(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.History().CanRedo(); }},
        {.id = kEditCopy,
         .menu = Menu::kEdit,
         .text = "复制(&C)\tCtrl+C",
         .keys = {Ctrl(Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
         .prompt = "将棋谱（SGF）和棋盘图片复制到剪贴板",
         .tooltip = "复制",
         .run = [](CMainFrame& f) { f.OnEditCopy(); }},
        {.id = kEditPaste,
         .menu = Menu::kEdit,
         .text = "粘贴(&P)\tCtrl+V",
         .keys = {Ctrl(Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
         .prompt = "将剪贴板中的SGF棋谱作为新棋局打开",
         .tooltip = "粘贴",
         .run = [](CMainFrame& f) { f.OnEditPaste(); },
         .changesGame = true},

        // 功能(&G)
        {.id = kPass,
         .menu = Menu::kFunctions,
         .text = "虚着Pass(&P)\tCtrl+Shift+P",
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
         .prompt = "Pass 1手/虚着1手",
         .tooltip = "虚着Pass",
         .toolbar = {3, 1},
         .run = [](CMainFrame& f) { f.View().OnPass(); },
         .changesGame = true},
        {.id = kDudBomb,
         .menu = Menu::kFunctions,
         .text = "扔虚弹(&D)\tCtrl+D",
         .keys = {Ctrl(Qt::Key_D)},
         .prompt = "扔虚弹",
         .tooltip = "扔虚弹",
         .toolbar = {3, 6},
         .run = [](CMainFrame& f) { f.View().OnDudBomb(); },
         .changesGame = true},
        {.id = kClearAllStars,
         .menu = Menu::kFunctions,
         .text = "清空全部黑白星(&Q)",
         .prompt = "清空全部花棋串所加黑白星",
         .tooltip = "清空全部黑白星",
         .run = [](CMainFrame& f) { f.View().OnClearAllStars(); },
         .changesGame = true},
        {.id = kCount,
         .menu = Menu::kFunctions,
         .text = "数子(&C)",
         .prompt = "数出双方的子数和结果：点击棋串标记死子",
         .tooltip = "数子",
         .toolbar = {3, 7},
         .run = [](CMainFrame& f) { f.View().OnCount(); },
         .enabled =
             [](const CMainFrame& f) {
                 return !f.View().Counting() && !f.View().EngineBusy() &&
                        !f.View().PreparingInSteps();
             }},
        {.id = kFlowerCondition,
         .menu = Menu::kFunctions,
         .text = "花子条件变黑白(&B)",
         .prompt = "花子条件变黑白",
         .tooltip = "花子条件变黑白",
         .toolbar = {5, 5}},

        // 打谱(&D)
        {.id = kStepBack,
         .menu = Menu::kReplay,
         .text = "后退一手(&B)\tCtrl+B",
         .keys = {Ctrl(Qt::Key_B), QKeySequence(Qt::Key_Left)},
         .prompt = "后退一手",
         .tooltip = "后退1手",
         .toolbar = {2, 3},
         .run = [](CMainFrame& f) { f.View().OnStepBack(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kStepForward,
         .menu = Menu::kReplay,
         .text = "前进一手(&F)\tCtrl+F",
         .keys = {Ctrl(Qt::Key_F), QKeySequence(Qt::Key_Right)},
         .prompt = "前进一手",
         .tooltip = "前进1手",
         .toolbar = {2, 4},
         .run = [](CMainFrame& f) { f.View().OnStepForward(); },
         .changesGame = true,
         .enabled = CanStepForward},
        {.id = kStepBackTen,
         .menu = Menu::kReplay,
         .text = "后退十手",
         .keys = {QKeySequence(Qt::Key_PageUp)},
         .prompt = "后退十手",
         .tooltip = "后退10手",
         .toolbar = {2, 2},
         .run = [](CMainFrame& f) { f.View().OnStepBackTen(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kStepForwardTen,
         .menu = Menu::kReplay,
         .text = "前进十手",
         .keys = {QKeySequence(Qt::Key_PageDown)},
         .prompt = "前进十手",
         .tooltip = "前进10手",
         .toolbar = {2, 5},
         .run = [](CMainFrame& f) { f.View().OnStepForwardTen(); },
         .changesGame = true,
         .enabled = CanStepForward},
        {.id = kGoToStart,
         .menu = Menu::kReplay,
         .text = "后退到开局(&S)",
         .keys = {QKeySequence(Qt::Key_Home)},
         .prompt = "到棋谱还没有落子的开始",
         .tooltip = "到开局",
         .toolbar = {2, 1},
         .run = [](CMainFrame& f) { f.View().OnGoToStart(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kGoToEnd,
         .menu = Menu::kReplay,
         .text = "前进到终局(&E)",
         .keys = {QKeySequence(Qt::Key_End)},
         .prompt = "前进到棋谱的最后一手",
         .tooltip = "到终局",
         .toolbar = {2, 6},
         .run = [](CMainFrame& f) { f.View().OnGoToEnd(); },
         .changesGame = true,
         .enabled = CanStepForward},

        // 设置(&S)
        {.id = kTogglePlayMode,
         .menu = Menu::kSettings,
         .text = "切换人人和人机对弈模式",
         .prompt = "切换人人和人机对弈模式",
         .tooltip = "切换人人和人机对弈模式",
         .toolbar = {5, 2},
         .run = [](CMainFrame& f) { f.View().OnTogglePlayMode(); },
         .checked = [](const CMainFrame& f) { return f.View().Engine().ComputerMode(); }},
        {.id = kEngineMove,
         .menu = Menu::kSettings,
         .text = "电脑走棋(&M)\tCtrl+E",
         .keys = {Ctrl(Qt::Key_E)},
         .prompt = "轮到电脑一方时让电脑走棋",
         .tooltip = "电脑走棋",
         .run = [](CMainFrame& f) { f.View().OnEngineMove(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.View().Engine().CanEngineMove(); }},
        {.id = kHint,
         .menu = Menu::kSettings,
         .text = "提示(&H)\tCtrl+H",
         .keys = {Ctrl(Qt::Key_H)},
         .prompt = "让电脑引擎为轮到的一方找出最好的可下之点，在棋盘上标出；不落子",
         .tooltip = "提示",
         .toolbar = {5, 6},
         .run = [](CMainFrame& f) { f.View().OnHint(); },
         .enabled =
             [](const CMainFrame& f) {
                 return f.View().Engine().CanHint() && !f.View().PreparingInSteps();
             }},
        {.id = kStopThinking,
         .menu = Menu::kSettings,
         .text = "停止电脑思考(&T)\tCtrl+T",
         .keys = {Ctrl(Qt::Key_T)},
         .prompt = "停止正在思考的电脑引擎，重新启动它；棋局不变",
         .tooltip = "停止电脑思考",
         .run = [](CMainFrame& f) { f.View().OnStopThinking(); },
         .enabled = [](const CMainFrame& f) { return f.View().Engine().CanStopThinking(); }},
        {.id = kEngineSettings,
         .menu = Menu::kSettings,
         .text = "引擎设置(&G)...",
         .prompt = "选择电脑引擎的命令行和 GNU Go 的棋力，并检查引擎能否使用",
         .tooltip = "引擎设置",
         .run = [](CMainFrame& f) { f.OnEngineSettings(); }},
        {.id = kToggleLayerDisplay,
         .menu = Menu::kSettings,
         .text = "切换显示全息和底层棋局",
         .prompt = "切换显示全息和底层棋局",
         .tooltip = "切换显示全息和底层棋局",
         .toolbar = {5, 3},
         .run = [](CMainFrame& f) { f.View().OnToggleLayerDisplay(); },
         .checked = [](const CMainFrame& f) { return f.View().ShowsBottomLayer(); }},
        {.id = kToggleCaptureMode,
         .menu = Menu::kSettings,
         .text = "切换自动和手动提吃棋串",
         .prompt = "切换自动和手动提吃棋串",
         .tooltip = "切换自动和手动提吃棋串",
         .toolbar = {5, 4},
         .run = [](CMainFrame& f) { f.View().OnToggleCaptureMode(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().ManualCapture(); }},
        {.id = kToggleManualStars,
         .menu = Menu::kSettings,
         .text = "切换自动和手动加删黑白星",
         .prompt = "切换自动和手动加删黑白星",
         .tooltip = "切换自动和手动加删黑白星",
         .toolbar = {5, 1},
         .run = [](CMainFrame& f) { f.View().OnToggleManualStars(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().ManualStars() != 0; }},
        {.id = kBoard19,
         .menu = Menu::kSettings,
         .text = "切换为19路棋盘",
         .run = [](CMainFrame& f) { f.View().OnBoard19(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 19; },
         .group = ExclusiveGroup::kBoardSize},
        {.id = kBoard13,
         .menu = Menu::kSettings,
         .text = "切换为13路棋盘",
         .run = [](CMainFrame& f) { f.View().OnBoard13(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 13; },
         .group = ExclusiveGroup::kBoardSize},
        {.id = kBoard9,
         .menu = Menu::kSettings,
         .text = "切换为9路棋盘",
         .run = [](CMainFrame& f) { f.View().OnBoard9(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 9; },
         .group = ExclusiveGroup::kBoardSize},
        {.id = kRefusalDialog,
         .menu = Menu::kSettings,
         .text = "禁手提示：对话框",
         .prompt = "落子被拒绝时用对话框说明原因",
         .tooltip = "禁手提示：对话框",
         .run =
             [](CMainFrame& f) {
                 f.View().SetRefusalFeedback(CPlayView::RefusalFeedback::kDialog);
             },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().GetRefusalFeedback() == CPlayView::RefusalFeedback::kDialog;
             },
         .group = ExclusiveGroup::kRefusalFeedback},
        {.id = kRefusalStatusBar,
         .menu = Menu::kSettings,
         .text = "禁手提示：状态栏",
         .prompt = "落子被拒绝时在状态栏说明原因，并在该点闪现红框",
         .tooltip = "禁手提示：状态栏",
         .run =
             [](CMainFrame& f) {
                 f.View().SetRefusalFeedback(CPlayView::RefusalFeedback::kStatusBar);
             },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().GetRefusalFeedback() == CPlayView::RefusalFeedback::kStatusBar;
             },
         .group = ExclusiveGroup::kRefusalFeedback},
        {.id = kToggleFlowerStyle,
         .menu = Menu::kSettings,
         .text = "切换显示全息棋局花子图案",
         .prompt = "切换显示全息棋局花子图案",
         .tooltip = "切换显示全息棋局花子图案",
         .run = [](CMainFrame& f) { f.View().OnToggleFlowerStyle(); },
         .checked = [](const CMainFrame& f) { return f.View().m_nFlowerStyle == 1; }},

        // 查看(&V)
        {.id = kShowNoNumbers,
         .menu = Menu::kView,
         .text = "不显示手数(&O)",
         .prompt = "不显示手数",
         .tooltip = "不显示手数",
         .toolbar = {3, 2},
         .run = [](CMainFrame& f) { f.View().OnShowNoNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kNone; },
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowLastNumber,
         .menu = Menu::kView,
         .text = "显示最后1手手数(&A)",
         .prompt = "显示最后1手手数",
         .tooltip = "显示最后1手手数",
         .toolbar = {3, 3},
         .run = [](CMainFrame& f) { f.View().OnShowLastNumber(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kLast; },
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowLastTenNumbers,
         .menu = Menu::kView,
         .text = "显示最后10手手数(&J)",
         .prompt = "显示最后10手手数",
         .tooltip = "显示最后10手手数",
         .toolbar = {3, 4},
         .run = [](CMainFrame& f) { f.View().OnShowLastTenNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kLastTen; },
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowAllNumbers,
         .menu = Menu::kView,
         .text = "显示全部手数(&N)",
         .prompt = "显示全部手数",
         .tooltip = "显示全部手数",
         .toolbar = {3, 5},
         .run = [](CMainFrame& f) { f.View().OnShowAllNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kAll; },
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kCoordinatesOwn,
         .menu = Menu::kView,
         .text = "坐标：本程序记法(&W)",
         .prompt = "棋盘和状态行用本程序以中心为准的记法标注坐标",
         .tooltip = "本程序坐标",
         .run =
             [](CMainFrame& f) {
                 f.View().SetBoardLabels(BoardLabels::kOwn);
                 f.View().UpdateAfterChange();
             },
         .checked =
             [](const CMainFrame& f) { return f.View().GetBoardLabels() == BoardLabels::kOwn; },
         .group = ExclusiveGroup::kCoordinates},
        {.id = kCoordinatesGtp,
         .menu = Menu::kView,
         .text = "坐标：A–T 和 1–19(&G)",
         .separatorsAfter = 1,
         .prompt = "棋盘和状态行用 GTP 和其他围棋程序的坐标：列 A–T（没有 I），行从下往上 1–19",
         .tooltip = "GTP 坐标",
         .run =
             [](CMainFrame& f) {
                 f.View().SetBoardLabels(BoardLabels::kGtp);
                 f.View().UpdateAfterChange();
             },
         .checked =
             [](const CMainFrame& f) { return f.View().GetBoardLabels() == BoardLabels::kGtp; },
         .group = ExclusiveGroup::kCoordinates},
        {.id = kViewGtpLog,
         .menu = Menu::kView,
         .text = "引擎通信记录(&L)",
         .prompt = "显示与电脑引擎之间的全部命令和回答",
         .tooltip = "引擎通信记录",
         .run = [](CMainFrame& f) { f.OnGtpLog(); }},
        {.id = kViewToolbar,
         .menu = Menu::kView,
         .text = "工具栏(&T)",
         .prompt = "显示或隐藏工具栏",
         .tooltip = "显隐工具栏",
         .run = [](CMainFrame& f) { f.ToolBar().setVisible(!f.ToolBar().isVisibleTo(&f)); },
         .checked = [](const CMainFrame& f) { return f.ToolBar().isVisibleTo(&f); }},
        {.id = kViewStatusBar,
         .menu = Menu::kView,
         .text = "状态栏(&S)",
         .prompt = "显示或隐藏状态栏",
         .tooltip = "显隐状态栏",
         .run = [](CMainFrame& f) { f.statusBar()->setVisible(!f.statusBar()->isVisibleTo(&f)); },
         .checked = [](const CMainFrame& f) { return f.statusBar()->isVisibleTo(&f); }},

        // 帮助(&H)
        {.id = kHelpDocument,
         .menu = Menu::kHelp,
         .text = "Weyra软件帮助文档(&H)...",
         .run = [](CMainFrame& f) { f.OnHelp(); }},
        {.id = kAppAbout,
         .menu = Menu::kHelp,
         .text = "关于Korvel三色围棋Weyra(&A)...",
         .prompt = "显示程序信息，版本号和版权",
         .tooltip = "关于",
         .run = [](CMainFrame& f) { f.OnAppAbout(); }},

        // The right-click modes, on the toolbar only.
        {.id = kRightDeleteString,
         .prompt = "定义鼠标右键点击手动删除棋串",
         .tooltip = "定义鼠标右键点击手动删除棋串",
         .toolbar = {4, 1},
         .run = [](CMainFrame& f) { f.View().OnRightDeleteString(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kDeleteString;
             },
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightAddBlackStar,
         .prompt = "定义鼠标右键点击花棋串加黑星",
         .tooltip = "定义鼠标右键点击花棋串加黑星",
         .toolbar = {4, 2},
         .run = [](CMainFrame& f) { f.View().OnRightAddBlackStar(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kAddBlackStar;
             },
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightAddWhiteStar,
         .prompt = "定义鼠标右键点击花棋串加白星",
         .tooltip = "定义鼠标右键点击花棋串加白星",
         .toolbar = {4, 3},
         .run = [](CMainFrame& f) { f.View().OnRightAddWhiteStar(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kAddWhiteStar;
             },
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightDeleteStars,
         .prompt = "定义鼠标右键点击花棋串删除其黑白星",
         .tooltip = "定义鼠标右键点击花棋串删除其黑白星",
         .toolbar = {4, 4},
         .run = [](CMainFrame& f) { f.View().OnRightDeleteStars(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kDeleteStars;
             },
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightDeleteStone,
         .prompt = "定义鼠标右键点击手动删除单个棋子",
         .tooltip = "定义鼠标右键点击手动删除单个棋子",
         .toolbar = {4, 5},
         .run = [](CMainFrame& f) { f.View().OnRightDeleteStone(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kDeleteStone;
             },
         .group = ExclusiveGroup::kRightClickMode},
    };
    return commands;
}

const Command* FindCommand(int id) {
    static const std::map<int, const Command*> byId = [] {
        std::map<int, const Command*> rows;
        for (const Command& c : Commands()) rows[c.id] = &c;
        return rows;
    }();
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

const char* MenuTitle(Menu menu) {
    switch (menu) {
        case Menu::kFile:
            return "文件(&F)";
        case Menu::kEdit:
            return "编辑(&E)";
        case Menu::kFunctions:
            return "功能(&G)";
        case Menu::kReplay:
            return "打谱(&D)";
        case Menu::kSettings:
            return "设置(&S)";
        case Menu::kView:
            return "查看(&V)";
        case Menu::kHelp:
            return "帮助(&H)";
        case Menu::kNone:
            break;
    }
    return "";
}

std::vector<int> ToolbarLayout() {
    std::vector<const Command*> buttons;
    for (const Command& c : Commands())
        if (c.toolbar.group != 0) buttons.push_back(&c);
    std::sort(buttons.begin(), buttons.end(), [](const Command* a, const Command* b) {
        return std::pair(a->toolbar.group, a->toolbar.order) <
               std::pair(b->toolbar.group, b->toolbar.order);
    });
    std::vector<int> ids;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0 && buttons[i]->toolbar.group != buttons[i - 1]->toolbar.group) ids.push_back(0);
        ids.push_back(buttons[i]->id);
    }
    return ids;
}

QString MainFrameTitle() {
    return QString::fromUtf8("Korvel三色围棋Weyra%1  …… Korvel围棋Sarketon打谱及人机对弈软件 ……")
        .arg(kWeyraShownVersion);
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
