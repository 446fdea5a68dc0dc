// The players' help document in a window of the program.
#pragma once

#include <QString>
#include <QTextBrowser>

// The help document beside the executable in exeDir, else in the installed data folder
// (exeDir/../share/weyra); empty when neither is there.
QString FindHelpDocument(const QString& exeDir);

class CHelpWindow : public QTextBrowser {
    Q_OBJECT

  public:
    explicit CHelpWindow(QWidget* parent = nullptr);
    // Shows the document; false (and nothing shown) when it cannot be read.
    bool ShowDocument(const QString& path);
};
