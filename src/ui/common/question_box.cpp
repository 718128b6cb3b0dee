#include "ui/common/question_box.h"

namespace {

QuestionAnswerer& answerer()
{
    static QuestionAnswerer a;
    return a;
}

} // namespace

QMessageBox::StandardButton ask_question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    if (answerer())
        return answerer()(box);
    box.exec();
    return box.standardButton(box.clickedButton());
}

void set_question_answerer(QuestionAnswerer a) { answerer() = std::move(a); }
