// The handler of the home page's 复制剩余号码 button: the remaining-numbers
// text to PickResultText and the clipboard, then the offer to keep it in the memo.
#pragma once

#include <QObject>

class BoardPage;
class MainWindow;

class RemainingNumbersCopy : public QObject {
    Q_OBJECT
public:
    // Binds the click of A按钮_复制剩余号码.
    RemainingNumbersCopy(MainWindow& window, BoardPage& board);

    void copy_remaining_numbers();
    void offer_save_to_memo();

private:
    MainWindow& window_;
    BoardPage& board_;
};
