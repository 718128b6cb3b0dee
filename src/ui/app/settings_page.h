// The settings page (page 7): the boxes that hold the settings while the
// program runs, the load at start-up, save, restore defaults, the window
// styles and always-on-top.
#pragma once

#include <QObject>

#include <array>

class MainWindow;
class PictureButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QTimer;
class QWidget;

class SettingsPage : public QObject {
    Q_OBJECT
public:
    SettingsPage(MainWindow& window, QWidget* page);

    // Applies Pikorax.ini to the window, or writes the defaults when there is none.
    void load_settings();
    // The six keys and the boxes; false when the file could not be written.
    bool write_default_settings();

    // Handlers.
    void save_settings();
    void restore_default_settings();
    void choose_style(int style); // click on style box 0..3
    void switch_always_on_top();

    // The boxes other pages read at the moment they need the setting.
    QCheckBox* always_on_top_box() const { return always_on_top_; }
    QCheckBox* style_box(int style) const { return styles_[std::size_t(style)]; }
    QCheckBox* zodiac_arrangement_box() const { return zodiac_order_; }
    QCheckBox* number_arrangement_box() const { return number_order_; }
    QCheckBox* numbers_only_box() const { return numbers_only_; }
    QCheckBox* record_details_box() const { return record_details_; }
    QCheckBox* bracket_filter_box() const { return bracket_filter_; }

private:
    void tick_style(int style);
    void set_record_grid_columns(int columns);

    MainWindow& window_;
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
    QLabel* notice_;
    QTimer* notice_clock_;
};
