// The handler of the home page's 复制剩余号码 button: the remaining-numbers
// text to PickResultText and the clipboard, then the offer to keep it in the memo.
#pragma once

#include <QObject>

class AlwaysOnTop;
class BoardPage;
class MemoHandOff;
class QAbstractButton;
class SettingsValues;
struct PageLinks;

class RemainingNumbersCopy : public QObject {
    Q_OBJECT
public:
    // Binds the click of the board's copy button (A按钮_复制剩余号码).
    RemainingNumbersCopy(const PageLinks& links, BoardPage& board, QAbstractButton* copy_button);

    void copy_remaining_numbers();
    void offer_save_to_memo();

private:
    BoardPage& board_;
    QAbstractButton* copy_button_;
    MemoHandOff& memo_;
    AlwaysOnTop& on_top_;
    const SettingsValues& settings_;
};
