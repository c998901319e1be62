#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace ZelApp {

// Watches the start-up frame by frame and prints one readable line per step it reaches (logos, login view,
// login server, server choice, resource check, game server, queue, preload, character, login data, home
// scene). With `autoPlay` it also does what the player would: presses Start once the server is known, accepts
// the update and creates the character with `characterName` and `gender` (1 male, 2 female).
class StartupReport {
public:
    StartupReport(std::ostream& out, bool autoPlay, std::string characterName, uint32_t gender = 1)
        : m_out(out), m_autoPlay(autoPlay), m_characterName(std::move(characterName)), m_gender(gender) {}

    // The creation's gender for a command line's word ("male", "female", or their numbers 1 and 2); none for
    // any other word.
    static std::optional<uint32_t> GenderOf(const std::string& word);

    void Poll();
    bool ReachedHome() const { return m_home; }
    // A new player's tutorial plays its first battle before the character exists: the console may act there.
    bool ReachedFirstBattle() const { return m_firstBattle; }
    // The last step printed, for a failure message.
    const std::string& LastStep() const { return m_last; }

private:
    void Say(const std::string& key, const std::string& text);
    bool Said(const std::string& key) const { return m_said.count(key) > 0; }

    std::ostream& m_out;
    bool m_autoPlay;
    std::string m_characterName;
    uint32_t m_gender;
    std::set<std::string> m_said;
    std::string m_last;
    std::string m_logo;
    std::string m_dialog;
    long m_queue = -1;
    bool m_home = false;
    bool m_firstBattle = false;
    // The start-up component of the current start, by identity: a new one may reuse the freed one's address.
    uint64_t m_startup = 0;
};

}  // namespace ZelApp
