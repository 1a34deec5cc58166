// Two games at once against a real quindle-server: the leader's in this process, and the applicant's in the driver.
#include <gtest/gtest.h>

#include "core/player/local_data_manager.h"
#include "driver/harness.h"
#include "economy/lives/lives_manager.h"
#include "platform/ui/image.h"
#include "social/clans/clan_manager.h"
#include "support/server_process.h"

namespace Quindle {
namespace {

class SecondGame {
 public:
  // Starts the driver that lies in the same folder as the test's executable. The child is killed
  // if the test dies first, and it drops every inherited descriptor above stderr, so that it holds
  // none of the parent's files or sockets open.
  SecondGame(const std::string& backendUrl, const char* script) {
    const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quindle-drive");
    m_pid = fork();
    // The parent leaves here, and so does a failed fork with -1. That is why the other methods ask
    // for a pid above zero.
    if (m_pid != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    closefrom(STDERR_FILENO + 1);
    execl(driver.c_str(), driver.c_str(), "--backend", backendUrl.c_str(), "--seed", "2", "--level", "15",
          "--no-tutorial", "script", script, nullptr);
    // Reached only when execl fails. _exit ends the child without running the exit handlers it
    // copied from the test process.
    _exit(1);
  }
  ~SecondGame() {
    if (m_pid > 0 && kill(m_pid, SIGKILL) == 0) waitpid(m_pid, nullptr, 0);
  }

  // Blocks until the driver ends, and is true only for a normal exit with code 0. The pid is
  // swapped for 0, so the destructor does not signal a process already reaped, and a second call
  // returns false.
  bool EndsWell() {
    int status = 1;
    return m_pid > 0 && waitpid(std::exchange(m_pid, 0), &status, 0) > 0 && status == 0;
  }

 private:
  pid_t m_pid;
};

TEST(TwoGames, ApplyChatGiveALifeAndPart) {
  const ServerProcess server;
  Harness game({.backendUrl = server.Url(), .level = 15, .noTutorial = true});
  game.Run(R"(home
    tap ClanTab
    tap Content/Continue
    tap CreateTab
    tap ClanNameField
    type Night Owls
    tap ChangeType
    tap CreateClan
    until ChatPanel)");
  // Started only after the chat panel shows, when the clan exists for the applicant to find.
  SecondGame applicant(server.Url(), "tests/app/clans/applicant.txt");

  game.Run(R"(until Welcome to the clan!
    home
    tap ClanTab
    until Accept
    tap Accept
    until Thank you <i>all</i>
    tap Write
    type Glad to have you
    submit)");
  game.Until(
      [] {
        const auto newest = Node::FindActive("Messages/Content")->Children().back()->FindDescendant("Sticker");
        return newest && newest->Get<Image>()->sprite.Name() == "Images/Stickers/#love";
      },
      "the sticker");

  // Makes room for the gift: 5 lives become 4, and GetLife brings them back to 5.
  LivesManager::Init().DeductLife();
  game.Run(R"(tap AskLives
    until 1/5
    until Enjoy
    tap InboxTab
    tap GetLife
    gone GetLife
    expect lives 5
    tap ClanTab
    tap MembersTab)");
  // The first member who is not the owner. The result is dereferenced unchecked, so the applicant
  // must be in the list by now. It is a copy, which outlives the member's removal below.
  const ClanMemberInfo mate =
      *std::ranges::find(ClanManager::Instance().MyClan()->Members(), false, &ClanMemberInfo::IsOwner);
  EXPECT_EQ(mate.WeeklyHelp(), 1);
  game.Tap(mate.Name());
  game.Run("tap Remove\ntap Confirm\nuntil 1/50");
  EXPECT_TRUE(applicant.EndsWell());
}

}  // namespace
}  // namespace Quindle
