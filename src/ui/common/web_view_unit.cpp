#include "ui/common/web_view_unit.h"

#include <QVBoxLayout>
#include <QWebEngineView>

namespace {
bool g_recording = false;
}

WebViewUnit::WebViewUnit(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
}

void WebViewUnit::navigate(const QString& address)
{
    navigations_ << address;
    if (g_recording)
        return;
    if (!view_) {
        view_ = new QWebEngineView(this);
        layout()->addWidget(view_);
    }
    view_->setUrl(QUrl(address));
}

QString WebViewUnit::address() const
{
    if (view_ && !view_->url().isEmpty())
        return view_->url().toString();
    return navigations_.isEmpty() ? QString() : navigations_.last();
}

void WebViewUnit::set_recording_mode(bool on) { g_recording = on; }

bool WebViewUnit::recording_mode() { return g_recording; }
