// An embedded web view: navigate to an address, read the current address.
// The browser engine starts with the first navigation; in recording mode
// (tests) no engine starts and the unit only keeps the addresses it was given.
#pragma once

#include <QStringList>
#include <QWidget>

class QWebEngineView;

class WebViewUnit : public QWidget {
    Q_OBJECT
public:
    explicit WebViewUnit(QWidget* parent = nullptr);

    void navigate(const QString& address);
    QString address() const;
    // Every address written, in order (what the view was asked to load).
    const QStringList& navigations() const { return navigations_; }

    static void set_recording_mode(bool on);
    static bool recording_mode();

private:
    QWebEngineView* view_ = nullptr;
    QStringList navigations_;
};
