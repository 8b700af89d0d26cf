// scripted.h: the scripted twins of the ports, so that tests fix every draw and every answer.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/dialogs.h"
#include "platform/random.h"

namespace gigwright::testing {

// The fraction that makes Int(fraction × (hi − lo + 1)) + lo come out as `value`.
double draw(int value, int lo, int hi);

// Hands out the scripted fractions in order; drawing more than scripted fails the test, and so
// does leaving any unused (checked by `expect_done` and on destruction).
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> fractions) : fractions_(fractions) {}
    ~ScriptedRandom() override;

    void add(double fraction) { fractions_.push_back(fraction); }
    void add(std::initializer_list<double> fractions);
    // A uniform integer draw lo..hi that yields `value`.
    void add_draw(int value, int lo, int hi) { add(draw(value, lo, hi)); }

    // Past the script, hand out `fraction` instead of failing: for tests that check the draws of
    // the steps before a long, separately tested one.
    void then_always(double fraction) { tail_ = fraction; }

    double next() override;
    std::size_t left() const { return fractions_.size(); }
    std::size_t drawn() const { return drawn_; }
    void expect_done();

private:
    std::deque<double> fractions_;
    std::size_t drawn_ = 0;
    std::optional<double> tail_;
};

// Checks every box against the script, in order, and gives the scripted answer.
class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    // With `default_answer`, the question must also be asked with that default; without it,
    // the default is not checked.
    void expect_question(std::string text, bool answer,
                         std::optional<Answer> default_answer = std::nullopt);
    void expect_notice(std::string text, Icon icon = Icon::none);
    void expect_input(std::string prompt, std::string title, std::string answer);
    // A notice whose text begins with `prefix` (for amounts that depend on random draws).
    void expect_notice_starting(std::string prefix);

    bool ask_yes_no(const std::string& text, Answer default_answer) override;
    void notify(const std::string& text, Icon icon) override;
    std::string input(const std::string& prompt, const std::string& title) override;

    void expect_done();
    const std::vector<std::string>& seen() const { return seen_; }

private:
    enum class Kind { question, notice, input };
    struct Step {
        Kind kind;
        std::string text;
        std::string title;
        bool answer = false;
        Icon icon = Icon::none;
        std::string typed;
        bool prefix_only = false;
        std::optional<Answer> default_answer = std::nullopt;
    };
    Step take(Kind kind, const std::string& text);

    std::deque<Step> script_;
    std::vector<std::string> seen_;
};

// A player who types `band` and `player` when asked for the names, answers No to every question
// and reads every notice: for screen tests that play through boxes without scripting each one.
class NamingPlayer : public Dialogs {
public:
    NamingPlayer(std::string band, std::string player)
        : band_(std::move(band)), player_(std::move(player)) {}
    bool ask_yes_no(const std::string&, Answer) override { return false; }
    void notify(const std::string&, Icon) override {}
    std::string input(const std::string& prompt, const std::string&) override {
        return prompt == "Please enter your name:" ? player_ : band_;
    }

private:
    std::string band_;
    std::string player_;
};

// The nine draws of one applicant, in the order they are made.
struct ApplicantDraws {
    int age = 20;
    bool male = true;
    int first_name = 1;
    int surname = 1;
    int talent = 3;
    int charisma = 5;
    int attitude = 5;
    int looks = 5;
    int creativity = 2;
};
void add_applicant(ScriptedRandom& random, const ApplicantDraws& draws = {});

// The whole of a file's bytes; empty when it cannot be read.
std::string read_file(const std::string& path);

// A temporary folder, removed with its files at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A started game (no bands.dat) with every port scripted.
struct GameFixture {
    GameFixture();

    TempDir dir;
    GameState state;
    Office office;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    Messages messages;
    Game game{state, office, random, dialogs, messages};

    // Fills a slot with a plain member, as a hire would.
    void put_member(int slot, const std::string& name, const std::string& gender = "Male");
    void fill_band();
    std::vector<Message> take_messages();
};

}  // namespace gigwright::testing
