// The program's modal questions (title, text, question icon, buttons). Tests
// replace the answering: the box is built as the player would see it, handed
// to the answerer, and its answer taken instead of running the box.
#pragma once

#include <QMessageBox>

#include <functional>

class QWidget;

QMessageBox::StandardButton ask_question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons);

// Tests only: an empty function restores the real box.
using QuestionAnswerer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;
void set_question_answerer(QuestionAnswerer answerer);
