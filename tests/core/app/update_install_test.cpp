// The install at the end of the program: only a complete file signed with the
// configured key replaces the running program, and a failed step leaves the
// running program where it was with nothing started.
#include "core/app/update_install.h"
#include "core/common/files.h"
#include "core/common/settings_store.h"

#include "support/signing_keys.h"
#include "support/temp_dir_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using pikora::UpdateInstallResult;

// The real file system and start, with single steps made to fail and the
// started children collected.
class TestSystem : public pikora::UpdateSystem {
public:
    std::set<std::string> failing_renames_from;
    std::set<std::string> failing_removes;
    bool fail_chmod = false;
    bool fail_start = false;
    std::vector<pid_t> started;

    bool remove(const std::string& path) override
    {
        return !failing_removes.count(path) && UpdateSystem::remove(path);
    }
    bool rename(const std::string& from, const std::string& to) override
    {
        return !failing_renames_from.count(from) && UpdateSystem::rename(from, to);
    }
    bool make_executable(const std::string& path) override { return !fail_chmod && UpdateSystem::make_executable(path); }
    std::optional<pid_t> start(const std::string& path, const std::vector<std::string>& args) override
    {
        if (fail_start)
            return std::nullopt;
        auto pid = UpdateSystem::start(path, args);
        if (pid)
            started.push_back(*pid);
        return pid;
    }
    // Waits for every started child; true when all ended with 0.
    bool wait_started()
    {
        bool ok = true;
        for (pid_t pid : started) {
            int status = 0;
            ok = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
        }
        return ok;
    }
};

class UpdateInstallTest : public TempDirTest {
public:
    void SetUp() override
    {
        TempDirTest::SetUp();
        key_ = SigningKeys::make();
        program_ = pikora::read_file(PIKORA_UPDATE_TEST_PROGRAM).value();
        old_program_ = program_;
        new_program_ = program_ + "\nbuild 20200201";
        own_ = path("Pikorax");
        write(own_, old_program_);
        fs::permissions(own_, fs::perms(0755));
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static void write(const std::string& p, const std::string& bytes) { ASSERT_TRUE(pikora::atomic_write(p, bytes)); }
    std::string tmp() const { return path("Pikorax.exe.tmp"); }
    std::string sig() const { return path("Pikorax.exe.tmp.sig"); }
    std::string installed() const { return path("Pikora2020 build 20200201.exe"); }

    // A finished download of this run: the file, its signature, the total announced.
    void download(const std::string& bytes, const std::string& signature)
    {
        write(tmp(), bytes);
        write(sig(), signature);
        announced_ = new_program_.size();
    }

    pikora::UpdateInstall install() const
    {
        return {dir_.string(), own_, "20200201", announced_, key_.public_key_hex()};
    }

    std::map<std::string, std::string> contents() const
    {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            out[e.path().filename().string()] = pikora::read_file(e.path().string()).value_or("?");
        return out;
    }

    std::set<std::string> files() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.insert(e.path().filename().string());
        return names;
    }

    void expect_old_program_untouched()
    {
        EXPECT_EQ(pikora::read_file(own_), old_program_);
        EXPECT_FALSE(fs::exists(own_ + ".bak"));
        EXPECT_FALSE(fs::exists(installed()));
        EXPECT_TRUE(system_.started.empty());
        EXPECT_FALSE(fs::exists(path("update_started.mark")));
    }

    SigningKeys key_;
    std::string program_, old_program_, new_program_, own_;
    std::optional<std::uint64_t> announced_;
    TestSystem system_;
};

TEST_F(UpdateInstallTest, ASignedCompleteFileReplacesTheRunningProgramAndStarts)
{
    download(new_program_, key_.sign(new_program_));
    write(path("Pikorax.exe.bak"), "a backup of an earlier build");

    ASSERT_EQ(pikora::install_downloaded_update(install(), system_), UpdateInstallResult::Started);
    ASSERT_TRUE(system_.wait_started());

    EXPECT_EQ(files(), (std::set<std::string>{"Pikorax.bak", "Pikora2020 build 20200201.exe", "update_started.mark"}));
    EXPECT_EQ(pikora::read_file(own_ + ".bak"), old_program_);
    EXPECT_EQ(pikora::read_file(installed()), new_program_);
    EXPECT_EQ(fs::status(installed()).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    // Started under its new name with that name as its only argument.
    EXPECT_EQ(pikora::read_file(path("update_started.mark")), installed() + "\n1\n" + installed() + "\n");
}

TEST_F(UpdateInstallTest, ASignedFileOfAnEarlierRunInstallsWithoutAnAnnouncedSize)
{
    write(tmp(), new_program_);
    write(sig(), key_.sign(new_program_));
    ASSERT_EQ(pikora::install_downloaded_update(install(), system_), UpdateInstallResult::Started);
    EXPECT_TRUE(system_.wait_started());
    EXPECT_EQ(pikora::read_file(installed()), new_program_);
}

TEST_F(UpdateInstallTest, NoDownloadedFileLeavesEverythingAsItIs)
{
    write(path("Pikorax.exe.bak"), "kept");
    EXPECT_EQ(pikora::install_downloaded_update(install(), system_), UpdateInstallResult::NothingWaiting);
    EXPECT_EQ(files(), (std::set<std::string>{"Pikorax", "Pikorax.exe.bak"}));
    expect_old_program_untouched();
}

struct Rejection {
    const char* what;
    std::function<void(UpdateInstallTest&, pikora::UpdateInstall&)> arrange;
};

class UpdateRejectionTest : public UpdateInstallTest, public ::testing::WithParamInterface<Rejection> {};

TEST_P(UpdateRejectionTest, IsDeletedWithTheOldProgramUntouched)
{
    pikora::UpdateInstall in = install();
    GetParam().arrange(*this, in);
    EXPECT_EQ(pikora::install_downloaded_update(in, system_), UpdateInstallResult::Rejected);
    EXPECT_EQ(files(), (std::set<std::string>{"Pikorax"}));
    expect_old_program_untouched();
}

void PrintTo(const Rejection& r, std::ostream* os) { *os << r.what; }

using T = UpdateInstallTest;
using In = pikora::UpdateInstall;

INSTANTIATE_TEST_SUITE_P(
    Files, UpdateRejectionTest,
    ::testing::Values(
        Rejection{"tampered",
                  [](T& t, In& in) {
                      std::string bytes = t.new_program_;
                      bytes[bytes.size() / 2] ^= 1;
                      t.download(bytes, t.key_.sign(t.new_program_));
                      in.announced_total = t.announced_;
                  }},
        Rejection{"truncated, signed as the vendor's whole file",
                  [](T& t, In& in) {
                      t.download(t.new_program_.substr(0, 4096), t.key_.sign(t.new_program_));
                      in.announced_total = t.announced_;
                  }},
        Rejection{"shorter than announced, though its own bytes are signed",
                  [](T& t, In& in) {
                      std::string part = t.new_program_.substr(0, 4096);
                      t.download(part, t.key_.sign(part));
                      in.announced_total = t.announced_;
                  }},
        Rejection{"unsigned",
                  [](T& t, In& in) {
                      t.write(t.tmp(), t.new_program_);
                      t.announced_ = t.new_program_.size();
                      in.announced_total = t.announced_;
                  }},
        Rejection{"signature of the wrong length",
                  [](T& t, In& in) {
                      t.download(t.new_program_, t.key_.sign(t.new_program_).substr(0, 63));
                      in.announced_total = t.announced_;
                  }},
        Rejection{"signed with another key",
                  [](T& t, In& in) {
                      t.download(t.new_program_, SigningKeys::make().sign(t.new_program_));
                      in.announced_total = t.announced_;
                  }},
        Rejection{"checked against another key",
                  [](T& t, In& in) {
                      t.download(t.new_program_, t.key_.sign(t.new_program_));
                      in.announced_total = t.announced_;
                      in.public_key_hex = SigningKeys::make().public_key_hex();
                  }},
        Rejection{"no key",
                  [](T& t, In& in) {
                      t.download(t.new_program_, t.key_.sign(t.new_program_));
                      in.announced_total = t.announced_;
                      in.public_key_hex.clear();
                  }},
        Rejection{"a key of 63 hex digits",
                  [](T& t, In& in) {
                      t.download(t.new_program_, t.key_.sign(t.new_program_));
                      in.announced_total = t.announced_;
                      in.public_key_hex.pop_back();
                  }},
        Rejection{"a key that is no hex",
                  [](T& t, In& in) {
                      t.download(t.new_program_, t.key_.sign(t.new_program_));
                      in.announced_total = t.announced_;
                      in.public_key_hex[10] = 'g';
                  }},
        Rejection{"no version to name the file by",
                  [](T& t, In& in) {
                      t.download(t.new_program_, t.key_.sign(t.new_program_));
                      in.announced_total = t.announced_;
                      in.latest_version = "../x/../";
                  }},
        Rejection{"left by an earlier run without a signature",
                  [](T& t, In& in) {
                      t.write(t.tmp(), t.new_program_.substr(0, 1000));
                      in.announced_total.reset();
                  }}));

struct FailingStep {
    const char* what;
    std::function<void(UpdateInstallTest&, TestSystem&)> arrange;
    UpdateInstallResult result;
};

class UpdateStepFailureTest : public UpdateInstallTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(UpdateStepFailureTest, LeavesTheOldProgramInPlaceAndStartsNothing)
{
    download(new_program_, key_.sign(new_program_));
    GetParam().arrange(*this, system_);
    auto before = contents();
    EXPECT_EQ(pikora::install_downloaded_update(install(), system_), GetParam().result);
    // Every file where it was, the verified one waiting for the next end.
    if (GetParam().result == UpdateInstallResult::NotInstalled) {
        EXPECT_EQ(contents(), before);
    }
    EXPECT_TRUE(system_.started.empty());
}

void PrintTo(const FailingStep& s, std::ostream* os) { *os << s.what; }

using S = UpdateInstallTest;

INSTANTIATE_TEST_SUITE_P(
    Steps, UpdateStepFailureTest,
    ::testing::Values(
        FailingStep{"delete of Pikorax.exe.bak",
                    [](S& t, TestSystem& sys) {
                        t.write(t.path("Pikorax.exe.bak"), "old");
                        sys.failing_removes.insert(t.path("Pikorax.exe.bak"));
                    },
                    UpdateInstallResult::NotInstalled},
        FailingStep{"rename of the running program",
                    [](S& t, TestSystem& sys) { sys.failing_renames_from.insert(t.own_); },
                    UpdateInstallResult::NotInstalled},
        FailingStep{"rename of the running program onto an existing backup",
                    [](S& t, TestSystem&) { t.write(t.own_ + ".bak", "an older backup"); },
                    UpdateInstallResult::NotInstalled},
        FailingStep{"rename of the new file", [](S& t, TestSystem& sys) { sys.failing_renames_from.insert(t.tmp()); },
                    UpdateInstallResult::NotInstalled},
        FailingStep{"rename of the new file onto an existing file of that name",
                    [](S& t, TestSystem&) { t.write(t.installed(), "another file"); },
                    UpdateInstallResult::NotInstalled},
        FailingStep{"making it executable", [](S&, TestSystem& sys) { sys.fail_chmod = true; },
                    UpdateInstallResult::NotInstalled},
        FailingStep{"the start", [](S&, TestSystem& sys) { sys.fail_start = true; },
                    UpdateInstallResult::NotInstalled},
        FailingStep{"the rename of the new file and the rename back",
                    [](S& t, TestSystem& sys) {
                        sys.failing_renames_from.insert(t.tmp());
                        sys.failing_renames_from.insert(t.own_ + ".bak");
                    },
                    UpdateInstallResult::RestoreFailed}));

TEST_F(UpdateInstallTest, AFileThatCannotBeStartedIsPutBack)
{
    // Signed, complete, but no program: the real start fails.
    std::string junk = "not a program";
    write(tmp(), junk);
    write(sig(), key_.sign(junk));
    announced_ = junk.size();
    EXPECT_EQ(pikora::install_downloaded_update(install(), system_), UpdateInstallResult::NotInstalled);
    expect_old_program_untouched();
    EXPECT_EQ(pikora::read_file(tmp()), junk);
}

TEST(UpdatePublicKey, SixtyFourHexDigits)
{
    EXPECT_EQ(pikora::parse_update_public_key(std::string(64, 'A')), std::string(32, '\xAA'));
    EXPECT_EQ(pikora::parse_update_public_key(" " + std::string(64, 'f') + "\r\n"), std::string(32, '\xFF'));
    EXPECT_FALSE(pikora::parse_update_public_key(""));
    EXPECT_FALSE(pikora::parse_update_public_key(std::string(66, '0')));
    EXPECT_TRUE(pikora::parse_update_public_key(
        pikora::setting_row(pikora::SettingKey::SiteUpdatePublicKey).default_utf8));
}

} // namespace
