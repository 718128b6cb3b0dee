// The program-wide variables: the only state that lives outside the window's
// units. Created once before the main window, released at process end.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pikora {

// The object on which the update download runs; stopping it is harmless
// when no task is active.
class DownloadComponent {
public:
    virtual ~DownloadComponent() = default;
    virtual void stop_task() {}
};

// What the update download is handed, whole; fields in their fixed order.
struct DownloadTaskRecord {
    int option_bits = 1;                                   // 1
    std::string address;                                   // 2
    std::string target_file;                               // 3
    std::string user_name = "anonymous";                   // 4
    std::string password;                                  // 5 (a setting)
    int setting6 = 1;                                      // 6
    int setting7 = 0;                                      // 7
    int setting8 = 20000;                                  // 8
    int setting9 = 20000;                                  // 9
    int setting10 = 20000;                                 // 10
    int setting11 = 1000;                                  // 11
    int setting12 = 20480;                                 // 12
    int setting13 = 1024;                                  // 13
    int setting14 = 0;                                     // 14
    std::function<int(int event, double value)> event_routine; // 15 (none by default)
    std::string text_setting16;                            // 16
    int setting17 = 1;                                     // 17
    std::string extensions = ".exe|.rar|.zip|.gif|.jpg|.mp3|.rm"; // 18
    std::string text_setting19;                            // 19
    std::string text_setting20;                            // 20
};

struct ProgramVariables {
    std::unique_ptr<DownloadComponent> DownloadObject;
    double DownloadTotalSize = 0;
    int LiveCount = 0;
    std::string OpenedPageMarkers;
    std::vector<std::string> DrawRecordLines;
    std::string BallLookupNumber;
    std::string BallLookupImage;
    std::array<std::string, 21> StatSectionText;
    std::string StatInputText;
    std::array<std::vector<std::string>, 49> StatNumberParts;
    int StatSectionTotal = 0;
    int StatLineNumberCount = 0;
    int StatCountLimit = 0;
    int StatCountIndex = 0;
    std::string StatCountLabel;
    std::string BracketOpen;
    std::string BracketClose;
    std::array<std::vector<std::string>, 115> StatWordParts;
    std::string PredictKillHeads;
    std::string PredictKillTails;
    std::string PredictKillZodiacs;
    int PredictionValue = 0;
    std::string PredictOddEven;
    std::string PredictBigSmall;
    DownloadTaskRecord DownloadTask;
    std::string PickResultText;
};

// The one set; valid between init_program_variables and free_program_variables.
ProgramVariables& program_variables();
bool program_variables_alive();
void init_program_variables();
void free_program_variables();

} // namespace pikora
