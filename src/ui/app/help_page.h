// The help page: the vendor's help web page when online, the fixed help text
// when not.
#pragma once

#include <QObject>

class ConnectivityTest;
class QLabel;
class QPlainTextEdit;
class QWidget;
class WebViewUnit;

class HelpPage : public QObject {
    Q_OBJECT
public:
    explicit HelpPage(QWidget* page);

    // The help button's own steps: test the connection, then show the view or the text.
    void show_help();

private:
    void on_connectivity(bool connected);

    QLabel* background_;
    WebViewUnit* view_;
    QPlainTextEdit* text_;
    ConnectivityTest* connectivity_;
};
