// scripted.cpp: scripted random draws, scripted dialogs and the game fixture.
#include "tests/support/scripted.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "game/state/startup.h"

namespace gigwright::testing {

// The midpoint of the value's band, so rounding never tips the draw into a neighbour: for value 3
// in 1..5, (3 − 1 + 0.5) / 5 = 0.5, and Int(0.5 × 5) + 1 = 3.
double draw(int value, int lo, int hi) {
    return (static_cast<double>(value - lo) + 0.5) / static_cast<double>(hi - lo + 1);
}

// Queues the nine draws in the order ApplicantDraws lists them. Each range given here must match
// the one the drawing code uses, because draw() only maps the value into the range it is handed.
void add_applicant(ScriptedRandom& random, const ApplicantDraws& d) {
    random.add_draw(d.age, 17, 22);
    // A 1..2 draw: 1 stands for male, 2 for female.
    random.add_draw(d.male ? 1 : 2, 1, 2);
    random.add_draw(d.first_name, 1, 30);
    random.add_draw(d.surname, 1, 30);
    random.add_draw(d.talent, 1, 5);
    random.add_draw(d.charisma, 1, 10);
    random.add_draw(d.attitude, 1, 10);
    random.add_draw(d.looks, 1, 10);
    random.add_draw(d.creativity, 1, 3);
}

// Leftover draws fail the test even when it never calls expect_done itself.
ScriptedRandom::~ScriptedRandom() { expect_done(); }

void ScriptedRandom::add(std::initializer_list<double> fractions) {
    fractions_.insert(fractions_.end(), fractions);
}

// Once the script is spent, a tail set by then_always answers every further draw and still counts
// it. Without a tail, an extra draw fails the test and returns 0.0 so the rule can carry on. The
// failure names the draw as drawn_ + 1.
double ScriptedRandom::next() {
    if (fractions_.empty() && tail_) {
        ++drawn_;
        return *tail_;
    }
    if (fractions_.empty()) {
        ADD_FAILURE() << "a rule drew more random numbers than scripted (draw " << drawn_ + 1
                      << ")";
        return 0.0;
    }
    const double value = fractions_.front();
    fractions_.pop_front();
    ++drawn_;
    return value;
}

void ScriptedRandom::expect_done() {
    // Clearing after the check stops the destructor's own call from reporting the same leftovers a
    // second time.
    EXPECT_TRUE(fractions_.empty()) << fractions_.size() << " scripted draws were not used";
    fractions_.clear();
}

namespace {
// Turns an answer into text, so that a failed EXPECT_STREQ prints Yes or No rather than enum
// numbers.
const char* answer_name(Answer answer) { return answer == Answer::yes ? "Yes" : "No"; }
}  // namespace

ScriptedDialogs::~ScriptedDialogs() { expect_done(); }

void ScriptedDialogs::expect_question(std::string text, bool answer,
                                      std::optional<Answer> default_answer) {
    // The fields are filled in declaration order, so default_answer, which comes last, is set
    // afterwards.
    Step step{Kind::question, std::move(text), {}, answer, Icon::none, {}};
    step.default_answer = default_answer;
    script_.push_back(std::move(step));
}

void ScriptedDialogs::expect_notice(std::string text, Icon icon) {
    script_.push_back({Kind::notice, std::move(text), {}, false, icon, {}});
}

void ScriptedDialogs::expect_notice_starting(std::string prefix) {
    // The prefix is stored as the step's text; prefix_only tells take() to compare only the start
    // of the shown text.
    Step step{Kind::notice, std::move(prefix), {}, false, Icon::none, {}};
    step.prefix_only = true;
    script_.push_back(std::move(step));
}

void ScriptedDialogs::expect_input(std::string prompt, std::string title, std::string answer) {
    script_.push_back({Kind::input, std::move(prompt), std::move(title), false, Icon::none,
                       std::move(answer)});
}

// Every box is recorded in seen_, even an unexpected one. With the script empty, the step is built
// from the box itself, so a question gets No, an input gets "" and a notice must carry Icon::none.
ScriptedDialogs::Step ScriptedDialogs::take(Kind kind, const std::string& text) {
    seen_.push_back(text);
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected box: \"" << text << "\"";
        return {kind, text, {}, false, Icon::none, {}};
    }
    Step step = script_.front();
    // The step is used up even when its kind or text does not match, so every later box is still
    // checked against the step after it.
    script_.pop_front();
    EXPECT_EQ(static_cast<int>(step.kind), static_cast<int>(kind)) << "box \"" << text << "\"";
    if (step.prefix_only) {
        // rfind(prefix, 0) only tries position 0, so it returns 0 exactly when the text starts
        // with the prefix.
        EXPECT_EQ(text.rfind(step.text, 0), 0u) << "\"" << text << "\" should start with \""
                                                 << step.text << "\"";
    } else {
        EXPECT_EQ(step.text, text);
    }
    return step;
}

bool ScriptedDialogs::ask_yes_no(const std::string& text, Answer default_answer) {
    const Step step = take(Kind::question, text);
    // The default is checked only when the script named one.
    if (step.default_answer) {
        EXPECT_STREQ(answer_name(*step.default_answer), answer_name(default_answer))
            << "default answer of \"" << text << "\"";
    }
    return step.answer;
}

void ScriptedDialogs::notify(const std::string& text, Icon icon) {
    const Step step = take(Kind::notice, text);
    EXPECT_EQ(static_cast<int>(step.icon), static_cast<int>(icon)) << "icon of \"" << text << "\"";
}

std::string ScriptedDialogs::input(const std::string& prompt, const std::string& title) {
    // The prompt is matched as the box's text, and the title separately.
    const Step step = take(Kind::input, prompt);
    EXPECT_EQ(step.title, title);
    return step.typed;
}

void ScriptedDialogs::expect_done() {
    for (const Step& step : script_) {
        ADD_FAILURE() << "expected box never shown: \"" << step.text << "\"";
    }
    script_.clear();
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TempDir::TempDir() {
    // The process id keeps folders apart across runs side by side. The counter, shared by every
    // TempDir of the process, keeps them apart within a run.
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("gigwright-test-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++));
    // Removing a leftover folder of the same name first means each test starts with an empty one.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    path_ = base.string();
}

TempDir::~TempDir() {
    // The error_code form keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

GameFixture::GameFixture() {
    // The bands.dat path lies inside the fixture's own TempDir. The two fields below are set after
    // initialise_data, so they override whatever it left there.
    initialise_data(state, dir.file("bands.dat"));
    state.applicant_instrument = 1;
    state.popularity = 0;
}

void GameFixture::put_member(int slot, const std::string& name, const std::string& gender) {
    BandMember& m = state.member[slot];
    // Resetting first clears every field not set below, so a reused slot keeps nothing of its
    // previous member.
    m = BandMember{};
    m.member_name = name;
    m.member_gender = gender;
    m.member_age = 20;
    m.member_happiness = 10;
    m.member_talent = 3;
    m.member_charisma = 5;
    m.member_attitude = 5;
    m.member_looks = 5;
    m.member_creativity = 2;
}

void GameFixture::fill_band() {
    // Slots 1 to 4, alternating male and female.
    put_member(1, "Aaron Johnson");
    put_member(2, "Anne Smith", "Female");
    put_member(3, "Ben Jones");
    put_member(4, "Beth Hill", "Female");
}

std::vector<Message> GameFixture::take_messages() {
    // The queue is copied before the dismiss loop empties it, so the caller gets the messages in
    // queue order.
    std::vector<Message> out(messages.queue().begin(), messages.queue().end());
    while (messages.waiting()) {
        messages.dismiss();
    }
    return out;
}

}  // namespace gigwright::testing
