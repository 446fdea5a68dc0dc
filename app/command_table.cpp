// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/command_table.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <algorithm>
#include <map>

#include "app/language.h"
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
         .text = QT_TRANSLATE_NOOP("Command", "新建(&N)\tCtrl+N"),
         .keys = {Ctrl(Qt::Key_N)},
         .prompt = QT_TRANSLATE_NOOP("Command", "建立新文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "新建"),
         .toolbar = {1, 1},
         .run = [](CMainFrame& f) { f.OnFileNew(); },
         .changesGame = true},
        {.id = kFileOpen,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "打开(&O)...\tCtrl+O"),
         .keys = {Ctrl(Qt::Key_O)},
         .prompt = QT_TRANSLATE_NOOP("Command", "打开一个现有文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "打开"),
         .toolbar = {1, 2},
         .run = [](CMainFrame& f) { f.OnFileOpen(); },
         .changesGame = true},
        {.id = kImportSgf,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "导入SGF文件(&W)..."),
         .prompt = QT_TRANSLATE_NOOP("Command", "导入SGF棋谱文件"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "导入sgf文件"),
         .run = [](CMainFrame& f) { f.OnImportSgf(); },
         .changesGame = true},
        {.id = kFileSave,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "保存(&S)\tCtrl+S"),
         .keys = {Ctrl(Qt::Key_S)},
         .prompt = QT_TRANSLATE_NOOP("Command", "保存活动文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "保存"),
         .toolbar = {1, 3},
         .run = [](CMainFrame& f) { f.OnFileSave(); },
         .enabled = [](const CMainFrame& f) { return f.Document().CanSave(); }},
        {.id = kFileSaveAs,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "另存为(&A)..."),
         .prompt = QT_TRANSLATE_NOOP("Command", "用新名称保存活动文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "另存为"),
         .run = [](CMainFrame& f) { f.OnFileSaveAs(); }},
        {.id = kSaveAsSgf,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "另存为SGF文件(&F)..."),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP("Command", "将棋谱保存为SGF格式"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "另存为SGF文件"),
         .run = [](CMainFrame& f) { f.OnSaveAsSgf(); }},
        {.id = kExportPicture,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "导出图片(&I)..."),
         .prompt = QT_TRANSLATE_NOOP("Command", "把当前显示的棋盘保存为 PNG 或 SVG 图片"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "导出图片"),
         .run = [](CMainFrame& f) { f.OnExportPicture(); }},
        {.id = kGameInfo,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "棋局信息(&G)..."),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP("Command", "查看和编辑对局双方、贴目、结果、日期、赛事和评论"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "棋局信息"),
         .run = [](CMainFrame& f) { f.OnGameInfo(); },
         .changesGame = true},
        {.id = kFilePrint,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "打印(&P)...\tCtrl+P"),
         .keys = {Ctrl(Qt::Key_P)},
         .prompt = QT_TRANSLATE_NOOP("Command", "打印活动文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "打印"),
         .run = [](CMainFrame& f) { f.OnFilePrint(); }},
        {.id = kFilePrintPreview,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "打印预览(&V)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示整页"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "打印预览"),
         .run = [](CMainFrame& f) { f.OnFilePrintPreview(); }},
        {.id = kFilePrintSetup,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "打印设置(&R)..."),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP("Command", "改变打印机及打印选项"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "打印设置"),
         .run = [](CMainFrame& f) { f.OnFilePrintSetup(); }},
        {.id = kFileRecent,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "最近文件"),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP("Command", "打开该文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "最近文件"),
         .run = [](CMainFrame&) {},  // its submenu opens the files
         .changesGame = true,
         .enabled = [](const CMainFrame&) { return !RecentFiles::List().isEmpty(); }},
        {.id = kAppExit,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "退出(&X)"),
         .separatorsAfter = 2,  // the menu's empty last item shows as one more line
         .prompt = QT_TRANSLATE_NOOP("Command", "退出应用程序；提示保存文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "退出"),
         .run = [](CMainFrame& f) { f.close(); }},

        // 编辑(&E)
        {.id = kEditUndo,
         .menu = Menu::kEdit,
         .text = QT_TRANSLATE_NOOP("Command", "撤消(&U)\tCtrl+Z"),
         .keys = {Ctrl(Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
         .prompt = QT_TRANSLATE_NOOP("Command", "撤消最后一步操作"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "撤消"),
         .run = [](CMainFrame& f) { f.OnEditUndo(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.History().CanUndo(); }},
        {.id = kEditRedo,
         .menu = Menu::kEdit,
         .text = QT_TRANSLATE_NOOP("Command", "重做(&R)\tCtrl+Shift+Z"),
         .separatorsAfter = 1,
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Ctrl(Qt::Key_Y)},
         .prompt = QT_TRANSLATE_NOOP("Command", "重做撤消的操作"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "重做"),
         .run = [](CMainFrame& f) { f.OnEditRedo(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.History().CanRedo(); }},
        {.id = kEditCopy,
         .menu = Menu::kEdit,
         .text = QT_TRANSLATE_NOOP("Command", "复制(&C)\tCtrl+C"),
         .keys = {Ctrl(Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
         .prompt = QT_TRANSLATE_NOOP("Command", "将棋谱（SGF）和棋盘图片复制到剪贴板"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "复制"),
         .run = [](CMainFrame& f) { f.OnEditCopy(); }},
        {.id = kEditPaste,
         .menu = Menu::kEdit,
         .text = QT_TRANSLATE_NOOP("Command", "粘贴(&P)\tCtrl+V"),
         .keys = {Ctrl(Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
         .prompt = QT_TRANSLATE_NOOP("Command", "将剪贴板中的SGF棋谱作为新棋局打开"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "粘贴"),
         .run = [](CMainFrame& f) { f.OnEditPaste(); },
         .changesGame = true},

        // 功能(&G)
        {.id = kPass,
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "虚着Pass(&P)\tCtrl+Shift+P"),
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
         .prompt = QT_TRANSLATE_NOOP("Command", "Pass 1手/虚着1手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "虚着Pass"),
         .toolbar = {3, 1},
         .run = [](CMainFrame& f) { f.View().OnPass(); },
         .changesGame = true},
        {.id = kDudBomb,
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "扔虚弹(&D)\tCtrl+D"),
         .keys = {Ctrl(Qt::Key_D)},
         .prompt = QT_TRANSLATE_NOOP("Command", "扔虚弹"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "扔虚弹"),
         .toolbar = {3, 6},
         .run = [](CMainFrame& f) { f.View().OnDudBomb(); },
         .changesGame = true},
        {.id = kClearAllStars,
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "清空全部黑白星(&Q)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "清空全部花棋串所加黑白星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "清空全部黑白星"),
         .run = [](CMainFrame& f) { f.View().OnClearAllStars(); },
         .changesGame = true},
        {.id = kCount,
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "数子(&C)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "数出双方的子数和结果：点击棋串标记死子"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "数子"),
         .toolbar = {3, 7},
         .run = [](CMainFrame& f) { f.View().OnCount(); },
         .enabled =
             [](const CMainFrame& f) {
                 return !f.View().Counting() && !f.View().EngineBusy() &&
                        !f.View().PreparingInSteps();
             }},
        {.id = kFlowerCondition,
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "花子条件变黑白(&B)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "花子条件变黑白"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "花子条件变黑白"),
         .toolbar = {5, 5}},

        // 打谱(&D)
        {.id = kStepBack,
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "后退一手(&B)\tCtrl+B"),
         .keys = {Ctrl(Qt::Key_B), QKeySequence(Qt::Key_Left)},
         .prompt = QT_TRANSLATE_NOOP("Command", "后退一手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "后退1手"),
         .toolbar = {2, 3},
         .run = [](CMainFrame& f) { f.View().OnStepBack(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kStepForward,
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "前进一手(&F)\tCtrl+F"),
         .keys = {Ctrl(Qt::Key_F), QKeySequence(Qt::Key_Right)},
         .prompt = QT_TRANSLATE_NOOP("Command", "前进一手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "前进1手"),
         .toolbar = {2, 4},
         .run = [](CMainFrame& f) { f.View().OnStepForward(); },
         .changesGame = true,
         .enabled = CanStepForward},
        {.id = kStepBackTen,
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "后退十手"),
         .keys = {QKeySequence(Qt::Key_PageUp)},
         .prompt = QT_TRANSLATE_NOOP("Command", "后退十手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "后退10手"),
         .toolbar = {2, 2},
         .run = [](CMainFrame& f) { f.View().OnStepBackTen(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kStepForwardTen,
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "前进十手"),
         .keys = {QKeySequence(Qt::Key_PageDown)},
         .prompt = QT_TRANSLATE_NOOP("Command", "前进十手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "前进10手"),
         .toolbar = {2, 5},
         .run = [](CMainFrame& f) { f.View().OnStepForwardTen(); },
         .changesGame = true,
         .enabled = CanStepForward},
        {.id = kGoToStart,
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "后退到开局(&S)"),
         .keys = {QKeySequence(Qt::Key_Home)},
         .prompt = QT_TRANSLATE_NOOP("Command", "到棋谱还没有落子的开始"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "到开局"),
         .toolbar = {2, 1},
         .run = [](CMainFrame& f) { f.View().OnGoToStart(); },
         .changesGame = true,
         .enabled = CanStepBack},
        {.id = kGoToEnd,
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "前进到终局(&E)"),
         .keys = {QKeySequence(Qt::Key_End)},
         .prompt = QT_TRANSLATE_NOOP("Command", "前进到棋谱的最后一手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "到终局"),
         .toolbar = {2, 6},
         .run = [](CMainFrame& f) { f.View().OnGoToEnd(); },
         .changesGame = true,
         .enabled = CanStepForward},

        // 设置(&S)
        {.id = kTogglePlayMode,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换人人和人机对弈模式"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换人人和人机对弈模式"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换人人和人机对弈模式"),
         .toolbar = {5, 2},
         .run = [](CMainFrame& f) { f.View().OnTogglePlayMode(); },
         .checked = [](const CMainFrame& f) { return f.View().Engine().ComputerMode(); }},
        {.id = kEngineMove,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "电脑走棋(&M)\tCtrl+E"),
         .keys = {Ctrl(Qt::Key_E)},
         .prompt = QT_TRANSLATE_NOOP("Command", "轮到电脑一方时让电脑走棋"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "电脑走棋"),
         .run = [](CMainFrame& f) { f.View().OnEngineMove(); },
         .changesGame = true,
         .enabled = [](const CMainFrame& f) { return f.View().Engine().CanEngineMove(); }},
        {.id = kHint,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "提示(&H)\tCtrl+H"),
         .keys = {Ctrl(Qt::Key_H)},
         .prompt = QT_TRANSLATE_NOOP(
             "Command", "让电脑引擎为轮到的一方找出最好的可下之点，在棋盘上标出；不落子"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "提示"),
         .toolbar = {5, 6},
         .run = [](CMainFrame& f) { f.View().OnHint(); },
         .enabled =
             [](const CMainFrame& f) {
                 return f.View().Engine().CanHint() && !f.View().PreparingInSteps();
             }},
        {.id = kStopThinking,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "停止电脑思考(&T)\tCtrl+T"),
         .keys = {Ctrl(Qt::Key_T)},
         .prompt = QT_TRANSLATE_NOOP("Command", "停止正在思考的电脑引擎，重新启动它；棋局不变"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "停止电脑思考"),
         .run = [](CMainFrame& f) { f.View().OnStopThinking(); },
         .enabled = [](const CMainFrame& f) { return f.View().Engine().CanStopThinking(); }},
        {.id = kEngineSettings,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "引擎设置(&G)..."),
         .prompt = QT_TRANSLATE_NOOP("Command",
                                     "选择电脑引擎的命令行和 GNU Go 的棋力，并检查引擎能否使用"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "引擎设置"),
         .run = [](CMainFrame& f) { f.OnEngineSettings(); }},
        {.id = kToggleLayerDisplay,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换显示全息和底层棋局"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换显示全息和底层棋局"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换显示全息和底层棋局"),
         .toolbar = {5, 3},
         .run = [](CMainFrame& f) { f.View().OnToggleLayerDisplay(); },
         .checked = [](const CMainFrame& f) { return f.View().ShowsBottomLayer(); }},
        {.id = kToggleCaptureMode,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换自动和手动提吃棋串"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换自动和手动提吃棋串"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换自动和手动提吃棋串"),
         .toolbar = {5, 4},
         .run = [](CMainFrame& f) { f.View().OnToggleCaptureMode(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().ManualCapture(); }},
        {.id = kToggleManualStars,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换自动和手动加删黑白星"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换自动和手动加删黑白星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换自动和手动加删黑白星"),
         .toolbar = {5, 1},
         .run = [](CMainFrame& f) { f.View().OnToggleManualStars(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().ManualStars() != 0; }},
        {.id = kBoard19,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换为19路棋盘"),
         .run = [](CMainFrame& f) { f.View().OnBoard19(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 19; },
         .group = ExclusiveGroup::kBoardSize},
        {.id = kBoard13,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换为13路棋盘"),
         .run = [](CMainFrame& f) { f.View().OnBoard13(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 13; },
         .group = ExclusiveGroup::kBoardSize},
        {.id = kBoard9,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换为9路棋盘"),
         .run = [](CMainFrame& f) { f.View().OnBoard9(); },
         .changesGame = true,
         .checked = [](const CMainFrame& f) { return f.Document().BoardSize() == 9; },
         .group = ExclusiveGroup::kBoardSize},
        {.id = kRefusalDialog,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "禁手提示：对话框"),
         .prompt = QT_TRANSLATE_NOOP("Command", "落子被拒绝时用对话框说明原因"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "禁手提示：对话框"),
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
         .text = QT_TRANSLATE_NOOP("Command", "禁手提示：状态栏"),
         .prompt = QT_TRANSLATE_NOOP("Command", "落子被拒绝时在状态栏说明原因，并在该点闪现红框"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "禁手提示：状态栏"),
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
         .text = QT_TRANSLATE_NOOP("Command", "切换显示全息棋局花子图案"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换显示全息棋局花子图案"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换显示全息棋局花子图案"),
         .run = [](CMainFrame& f) { f.View().OnToggleFlowerStyle(); },
         .checked = [](const CMainFrame& f) { return f.View().m_nFlowerStyle == 1; }},
        // The choice kept for the next start; the check mark shows the choice, not the run's.
        {.id = kLanguageChinese,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "语言：中文"),
         .prompt = QT_TRANSLATE_NOOP("Command", "下次启动起用中文显示"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "语言：中文"),
         .run = [](CMainFrame& f) { f.OnChooseLanguage(Language::kChinese); },
         .checked = [](const CMainFrame&) { return ChosenLanguage() == Language::kChinese; },
         .group = ExclusiveGroup::kLanguage},
        {.id = kLanguageEnglish,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "语言：English"),
         .prompt = QT_TRANSLATE_NOOP("Command", "下次启动起用英文显示"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "语言：English"),
         .run = [](CMainFrame& f) { f.OnChooseLanguage(Language::kEnglish); },
         .checked = [](const CMainFrame&) { return ChosenLanguage() == Language::kEnglish; },
         .group = ExclusiveGroup::kLanguage},
        {.id = kLanguageSystem,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "语言：跟随系统"),
         .prompt =
             QT_TRANSLATE_NOOP("Command", "下次启动起按系统的语言显示：中文系统用中文，其他用英文"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "语言：跟随系统"),
         .run = [](CMainFrame& f) { f.OnChooseLanguage(Language::kSystem); },
         .checked = [](const CMainFrame&) { return ChosenLanguage() == Language::kSystem; },
         .group = ExclusiveGroup::kLanguage},

        // 查看(&V)
        {.id = kShowNoNumbers,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "不显示手数(&O)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "不显示手数"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "不显示手数"),
         .toolbar = {3, 2},
         .run = [](CMainFrame& f) { f.View().OnShowNoNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kNone; },
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowLastNumber,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "显示最后1手手数(&A)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示最后1手手数"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显示最后1手手数"),
         .toolbar = {3, 3},
         .run = [](CMainFrame& f) { f.View().OnShowLastNumber(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kLast; },
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowLastTenNumbers,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "显示最后10手手数(&J)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示最后10手手数"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显示最后10手手数"),
         .toolbar = {3, 4},
         .run = [](CMainFrame& f) { f.View().OnShowLastTenNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kLastTen; },
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowAllNumbers,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "显示全部手数(&N)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示全部手数"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显示全部手数"),
         .toolbar = {3, 5},
         .run = [](CMainFrame& f) { f.View().OnShowAllNumbers(); },
         .checked =
             [](const CMainFrame& f) { return f.View().GetNumberMode() == NumberMode::kAll; },
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kCoordinatesOwn,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "坐标：本程序记法(&W)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "棋盘和状态行用本程序以中心为准的记法标注坐标"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "本程序坐标"),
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
         .text = QT_TRANSLATE_NOOP("Command", "坐标：A–T 和 1–19(&G)"),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP(
             "Command",
             "棋盘和状态行用 GTP 和其他围棋程序的坐标：列 A–T（没有 I），行从下往上 1–19"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "GTP 坐标"),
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
         .text = QT_TRANSLATE_NOOP("Command", "引擎通信记录(&L)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示与电脑引擎之间的全部命令和回答"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "引擎通信记录"),
         .run = [](CMainFrame& f) { f.OnGtpLog(); }},
        {.id = kViewToolbar,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "工具栏(&T)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示或隐藏工具栏"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显隐工具栏"),
         .run = [](CMainFrame& f) { f.ToolBar().setVisible(!f.ToolBar().isVisibleTo(&f)); },
         .checked = [](const CMainFrame& f) { return f.ToolBar().isVisibleTo(&f); }},
        {.id = kViewStatusBar,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "状态栏(&S)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示或隐藏状态栏"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显隐状态栏"),
         .run = [](CMainFrame& f) { f.statusBar()->setVisible(!f.statusBar()->isVisibleTo(&f)); },
         .checked = [](const CMainFrame& f) { return f.statusBar()->isVisibleTo(&f); }},

        // 帮助(&H)
        {.id = kHelpDocument,
         .menu = Menu::kHelp,
         .text = QT_TRANSLATE_NOOP("Command", "Weyra软件帮助文档(&H)..."),
         .run = [](CMainFrame& f) { f.OnHelp(); }},
        {.id = kAppAbout,
         .menu = Menu::kHelp,
         .text = QT_TRANSLATE_NOOP("Command", "关于Korvel三色围棋Weyra(&A)..."),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示程序信息，版本号和版权"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "关于"),
         .run = [](CMainFrame& f) { f.OnAppAbout(); }},

        // The right-click modes, on the toolbar only.
        {.id = kRightDeleteString,
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击手动删除棋串"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击手动删除棋串"),
         .toolbar = {4, 1},
         .run = [](CMainFrame& f) { f.View().OnRightDeleteString(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kDeleteString;
             },
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightAddBlackStar,
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串加黑星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串加黑星"),
         .toolbar = {4, 2},
         .run = [](CMainFrame& f) { f.View().OnRightAddBlackStar(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kAddBlackStar;
             },
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightAddWhiteStar,
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串加白星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串加白星"),
         .toolbar = {4, 3},
         .run = [](CMainFrame& f) { f.View().OnRightAddWhiteStar(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kAddWhiteStar;
             },
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightDeleteStars,
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串删除其黑白星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串删除其黑白星"),
         .toolbar = {4, 4},
         .run = [](CMainFrame& f) { f.View().OnRightDeleteStars(); },
         .checked =
             [](const CMainFrame& f) {
                 return f.View().RightMode() == RightClickMode::kDeleteStars;
             },
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightDeleteStone,
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击手动删除单个棋子"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击手动删除单个棋子"),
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
            return QT_TRANSLATE_NOOP("Command", "文件(&F)");
        case Menu::kEdit:
            return QT_TRANSLATE_NOOP("Command", "编辑(&E)");
        case Menu::kFunctions:
            return QT_TRANSLATE_NOOP("Command", "功能(&G)");
        case Menu::kReplay:
            return QT_TRANSLATE_NOOP("Command", "打谱(&D)");
        case Menu::kSettings:
            return QT_TRANSLATE_NOOP("Command", "设置(&S)");
        case Menu::kView:
            return QT_TRANSLATE_NOOP("Command", "查看(&V)");
        case Menu::kHelp:
            return QT_TRANSLATE_NOOP("Command", "帮助(&H)");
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
    return QCoreApplication::translate(
               "Command", "Korvel三色围棋Weyra%1  …… Korvel围棋Sarketon打谱及人机对弈软件 ……")
        .arg(kWeyraShownVersion);
}
QString IdleText() {
    return QCoreApplication::translate("Command", "就绪");
}
QString EngineBusyText() {
    return QCoreApplication::translate("Command", "引擎思考中…");
}
QString AppCaption() {
    return QStringLiteral("Sarketon");
}
