// The settings page (page 7): the boxes that hold the settings while the
// program runs, the load at start-up, save, restore defaults, the window
// styles and always-on-top.
#pragma once

#include "ui/common/status_notice.h"

#include "core/app/settings.h"

#include <QObject>

#include <array>
#include <optional>

class AlwaysOnTop;
class PictureButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QTimer;
class QWidget;
struct PageLinks;

class SettingsPage : public QObject {
    Q_OBJECT
public:
    SettingsPage(const PageLinks& links, QWidget* page);

    // Pikorax.ini to the page's boxes and the window style, once read; the
    // values for the other pages are returned for the wiring to apply. A
    // first start (no file) writes the defaults, ticks the boxes and returns
    // nullopt: the rest of the window keeps its form state.
    std::optional<pikora::ProgramSettings> load_settings();
    // The six keys and the boxes; false when the file could not be written.
    [[nodiscard]] bool write_default_settings();

    // Handlers.
    void save_settings();
    void restore_default_settings();
    void choose_style(int style); // click on style box 0..3
    void switch_always_on_top();
    // The arrangement pair: the clicked box's tick decides, the other box follows.
    void choose_zodiac_arrangement();
    void choose_number_arrangement();

    // The boxes other pages read at the moment they need the setting.
    QCheckBox* always_on_top_box() const { return always_on_top_; }
    QCheckBox* style_box(int style) const { return styles_[std::size_t(style)]; }
    QCheckBox* zodiac_arrangement_box() const { return zodiac_order_; }
    QCheckBox* number_arrangement_box() const { return number_order_; }
    QCheckBox* numbers_only_box() const { return numbers_only_; }
    QCheckBox* record_details_box() const { return record_details_; }
    QCheckBox* bracket_filter_box() const { return bracket_filter_; }

signals:
    // The board is to take this arrangement (zodiac order or number order).
    void arrangement_chosen(bool zodiac_order);

private:
    void tick_style(int style);
    void choose_arrangement(bool zodiac_box_clicked);

    QWidget& window_; // whose look the styles change
    AlwaysOnTop& on_top_;
    QGroupBox* version_group_;
    QCheckBox* always_on_top_;
    std::array<QCheckBox*, 4> styles_{};
    QCheckBox* zodiac_order_;
    QCheckBox* number_order_;
    QCheckBox* numbers_only_;
    QCheckBox* record_details_;
    QCheckBox* bracket_filter_;
    PictureButton* save_button_;
    PictureButton* restore_button_;
    StatusNotice notice_;
};
