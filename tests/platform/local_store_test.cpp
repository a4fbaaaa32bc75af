/*
 * Tests the player's store on real files: what survives a restart, a kill, a failure, damage and a
 * full disk. Values are set, Flush gathers them into a frame, and Commit makes the frames last;
 * closing the store normally saves what is left, while a kill or an exception loses it. Tests that
 * need a sudden death run it in a child process and then open the files it left. Damage is made by
 * writing over the database or its log while the store is closed.
 */
#include "platform/local_store.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/files.h"
#include "platform/store_file.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

namespace fs = std::filesystem;

class LocalStoreTest : public testing::Test {
protected:
    // The old store has to close before the new one opens, because a profile admits one store at a
    // time. Closing also saves what was set, so no Commit is needed first.
    void Restart() {
        store.reset();
        store.emplace(profile);
    }

    // The order matters: the path is made from the folder and the store from the path, and the
    // store closes before the folder is removed.
    TempDirectory directory;
    fs::path profile = directory.path() / "profile";
    std::optional<LocalStore> store{profile};
};

// No file can grow while one of these lives.
class FullDisk {
public:
    // The signal is already ignored when this body runs, since members are initialised first.
    // Otherwise the first write past the limit would kill the process instead of failing.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, because an ordinary process that lowers it cannot raise
        // it again.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the old handler returns, so no write in between can raise the
        // signal.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before;
};

TEST_F(LocalStoreTest, KeepsEveryTypeAcrossARestart) {
    store->SetInt("gone", 1);
    store->Flush();
    // Committed on purpose, so that DeleteAll has to remove a value that is already in the file.
    store->Commit();
    store->DeleteAll();
    store->SetInt("int", -7);
    store->SetDouble("whole", 3.0);
    store->SetDouble("huge", 1.2345678901234567e300);
    store->SetBool("bool", false);
    // The quote and the semicolon would break a statement built by pasting the text in.
    store->SetString("text", "12'; 미렐로");
    Restart();

    EXPECT_EQ(store->GetInt("gone", 5), 5);
    EXPECT_EQ(store->GetInt("int", 0), -7);
    EXPECT_EQ(store->GetDouble("whole", 0), 3.0);
    EXPECT_EQ(store->GetDouble("huge", 0), 1.2345678901234567e300);
    EXPECT_FALSE(store->GetBool("bool", true));
    EXPECT_EQ(store->GetString("text", ""), "12'; 미렐로");
    EXPECT_FALSE(store->Damaged());
}

TEST_F(LocalStoreTest, MakesALazyTextOnceAndOnlyIfItIsStillWanted) {
    int made = 0;
    const auto make = [&made] { return std::to_string(++made); };
    store->SetLazyString("list", make);
    // Replaces the first request before it is made, so the text is made once, at Flush. The third
    // request is dropped for the plain text, and the counter ends at 1.
    store->SetLazyString("list", make);
    store->SetLazyString("replaced", make);
    store->SetString("replaced", "plain");
    store->Flush();
    Restart();

    EXPECT_EQ(made, 1);
    EXPECT_EQ(store->GetString("list", ""), "1");
    EXPECT_EQ(store->GetString("replaced", ""), "plain");
}

TEST_F(LocalStoreTest, AKilledGameKeepsWholeFramesOnly) {
    const auto playUntilKilled = [this] {
        store.emplace(profile);
        store->SetInt("price", 1);
        store->SetInt("goods", 1);
        store->Flush();
        store->Commit();
        // Flushed but not committed, so the kill takes it: price goes back to 1 and still agrees
        // with goods.
        store->SetInt("price", 2);
        store->Flush();
        std::raise(SIGKILL);
    };
    // EXPECT_EXIT runs the lambda in a child process, which could not open the profile while this
    // store holds it.
    store.reset();
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    Restart();

    EXPECT_EQ(store->GetInt("price", 0), 1);
    EXPECT_EQ(store->GetInt("goods", 0), 1);
}

TEST_F(LocalStoreTest, AGameThatEndsInAFailureDropsItsLastFrame) {
    store.reset();
    // The exception destroys the store while the stack unwinds, and there, unlike in a normal
    // close, the flushed frame must not be saved.
    const auto failAfterPaying = [&] {
        LocalStore failing(profile);
        failing.SetInt("paid", 1);
        failing.Flush();
        throw std::runtime_error("fault");
    };
    EXPECT_THROW(failAfterPaying(), std::runtime_error);
    Restart();
    EXPECT_EQ(store->GetInt("paid", 0), 0);
}

TEST_F(LocalStoreTest, BelongsToItsOwnerAndToOneGame) {
    EXPECT_EQ(fs::status(profile).permissions(), fs::perms::owner_all);
    for (const char* name : {"player.db", "player.db-wal"}) {
        EXPECT_EQ(fs::status(profile / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
    // The fixture's store is still open here, so the second one on the same profile must be
    // refused.
    EXPECT_THAT([this] { StoreFile second(profile); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST_F(LocalStoreTest, KeepsAnUnreadableFileAsideAndRemembersUntilRepaired) {
    // Long enough to spread over several pages, so that half of the file is a real loss.
    store->SetString("long", std::string(9000, 'x'));
    store->Flush();
    store.reset();
    // Read after closing, when the file is complete without its log.
    const std::string good = ReadFile(profile / "player.db");

    int number = 0;
    for (const std::string& bad : {std::string(5000, '?'), good.substr(0, good.size() / 2)}) {
        store.reset();
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the store opens.
        std::ofstream(profile / "player.db") << bad;
        Restart();
        EXPECT_FALSE(store->Has("long"));
        // The bad file is kept byte for byte, under a number that goes up with each one.
        EXPECT_EQ(ReadFile(profile / fmt::format("player-damaged-{}.db", ++number)), bad);
        // A second start finds a sound new file, so the damage is reported from memory and not
        // found again.
        Restart();
        EXPECT_TRUE(store->Damaged());
        store->ClearDamage();
        Restart();
        EXPECT_FALSE(store->Damaged());
    }
}

TEST_F(LocalStoreTest, OnlyTheNewestDamagedCopiesAreKept) {
    // Whole files that cannot be read, and once a value that cannot, for which the file is copied as it stands.
    for (int round = 1; round <= 6; ++round) {
        store.reset();
        if (round == 4) {
            store.emplace(profile);
            // Clears what the earlier rounds left, so that the damage seen below comes from this
            // round's value.
            store->ClearDamage();
            store->SetString("Gem", "many");
            store->Flush();
            store->Commit();
            EXPECT_EQ(store->GetInt("Gem", 0), 0);
        } else {
            // Each round fills the file with its own digit, which later tells whose copy a kept
            // file is.
            std::ofstream(profile / "player.db", std::ios::trunc) << std::string(5000, static_cast<char>('0' + round));
            Restart();
        }
        EXPECT_TRUE(store->Damaged());
    }
    std::set<std::string> databases, logs;
    for (const auto& entry : fs::directory_iterator(profile)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with("player-damaged-")) continue;
        (name.ends_with("-wal") ? logs : databases).insert(name.substr(0, name.find('.')));
    }
    EXPECT_THAT(databases, testing::ElementsAre("player-damaged-4", "player-damaged-5", "player-damaged-6"));
    // A log may be kept only beside its database, so none may remain from the copies that were
    // dropped.
    EXPECT_TRUE(std::includes(databases.begin(), databases.end(), logs.begin(), logs.end()));
    EXPECT_EQ(ReadFile(profile / "player-damaged-6.db"), std::string(5000, '6'));
    EXPECT_EQ(ReadFile(profile / "player-damaged-5.db"), std::string(5000, '5'));
}

TEST_F(LocalStoreTest, ALogDamagedBeforeItsEndIsDamageButAWriteCutShortIsNot) {
    const auto playUntilKilled = [this] {
        store.emplace(profile);
        for (int frame = 1; frame <= 20; ++frame) {
            store->SetInt("frame", frame);
            store->SetString("filler", std::string(3000, static_cast<char>('a' + frame)));
            store->Flush();
            store->Commit();
        }
        std::raise(SIGKILL);
    };
    store.reset();
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    // The kill left the log in place; a normal close would have moved its contents into the
    // database.
    const fs::path file = profile / "player.db", log = profile / "player.db-wal";
    const std::string saved = ReadFile(file), logged = ReadFile(log);
    std::string header = logged, middle = logged, sumBeforeTheLast = logged;
    header[20] ^= 1;
    middle[logged.size() / 2] ^= 1;
    // A frame is a header of 24 bytes and a page of 1024, so 2 * 1048 = 2096 bytes from the end
    // the last frame but one begins, and 16 bytes on lies its sum.
    sumBeforeTheLast[logged.size() - 2 * (24 + 1024) + 16] ^= 1;  // of the frame that the last one follows

    const struct {
        const char* what;
        std::string log;
        int frame;  // 0 for damage
    } cases[] = {{"whole", logged, 20},
                 {"cut short", logged.substr(0, logged.size() - 700), 19},
                 {"damaged header", header, 0},
                 {"damaged middle", middle, 0},
                 {"damaged sum before the last commit", sumBeforeTheLast, 0}};
    for (const auto& [what, damaged, frame] : cases) {
        SCOPED_TRACE(what);
        store.reset();
        // Both files are written anew for each case, since opening a store changes them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << saved;
        std::ofstream(log, std::ios::binary | std::ios::trunc) << damaged;
        store.emplace(profile);
        EXPECT_EQ(store->Damaged(), frame == 0);
        EXPECT_EQ(store->GetInt("frame", 0), frame);
    }

    // A long commit is cut short, the next launch writes a shorter one over it, and the rest of the long one stays in
    // the log behind that: nothing that was committed lies there. The cut falls in a page at the end of the file, or
    // between the last frame's header, which marks the commit, and its page, where older bytes of the file remain.
    const auto commitAndBeKilled = [this](int frame, std::size_t filler) {
        store.emplace(profile);
        store->SetInt("frame", frame);
        // A filler of zero leaves the stored text alone and keeps the commit short.
        if (filler > 0) store->SetString("filler", std::string(filler, 'z'));
        store->Flush();
        store->Commit();
        std::raise(SIGKILL);
    };
    const auto inAPage = [](std::string log) { return log.substr(0, log.size() - 700); };
    const auto beforeTheLastPage = [](std::string log) {
        // The log keeps its length and the last frame its header; just the page after it is
        // overwritten.
        std::fill(log.end() - 1024, log.end(), '\x5a');
        return log;
    };
    // The plus signs turn both lambdas into plain function pointers, which gives the list one type
    // and lets the next line compare them.
    for (const auto& cut : {+inAPage, +beforeTheLastPage}) {
        SCOPED_TRACE(cut == +inAPage ? "in a page" : "before the last page");
        store.reset();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << saved;
        std::ofstream(log, std::ios::binary | std::ios::trunc) << logged;
        EXPECT_EXIT(commitAndBeKilled(21, 20000), testing::KilledBySignal(SIGKILL), "");
        // Cut after the kill, so the log looks as if the process had died in the middle of commit
        // 21.
        const std::string longCommit = cut(ReadFile(log));
        std::ofstream(log, std::ios::binary | std::ios::trunc) << longCommit;
        EXPECT_EXIT(commitAndBeKilled(22, 0), testing::KilledBySignal(SIGKILL), "");
        store.emplace(profile);
        EXPECT_FALSE(store->Damaged());
        EXPECT_EQ(store->GetInt("frame", 0), 22);
        // The 3000 characters are from commit 20; 20000 would mean that the unfinished commit 21
        // had been taken.
        EXPECT_EQ(store->GetString("filler", "").size(), 3000u);
    }
}

TEST_F(LocalStoreTest, AValueOfAnotherTypeIsDamage) {
    store->SetString("Gem", "many");
    store->Flush();
    store->Commit();

    // The caller gets its default, as for a missing key, but the store notes the damage and copies
    // the file aside.
    EXPECT_EQ(store->GetInt("Gem", 3), 3);
    EXPECT_TRUE(store->Damaged());
    EXPECT_TRUE(fs::exists(profile / "player-damaged-1.db"));
}

TEST_F(LocalStoreTest, ReportsAFullDiskOnceAndWritesWhenThereIsRoom) {
    int failures = 0;
    store->writeFailed.connect([&failures] { ++failures; });
    store->SetInt("Gem", 9);
    // The frame is gathered while there is room, so that the failure falls in Commit alone.
    store->Flush();
    {
        FullDisk full;
        store->Commit();
        // A second failure in a row gives no second signal, so the count stays at 1.
        store->Commit();
    }
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(store->WriteFailing());

    // Nothing is set again: the failed commits kept the value, and this one writes it.
    store->Commit();
    EXPECT_FALSE(store->WriteFailing());
    Restart();
    EXPECT_EQ(store->GetInt("Gem", 0), 9);
}

}  // namespace
}  // namespace mirelo
