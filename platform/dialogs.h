// dialogs.h: the modal boxes a rule may open; the rule waits for the answer.
#pragma once

#include <string>

namespace gigwright {

enum class Icon { none, critical };

// The answer Enter gives to a Yes/No question.
enum class Answer { yes, no };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A Yes/No question; true for Yes. Enter gives `default_answer`; Escape always gives No, so
    // a question whose Yes cannot be undone (quitting) asks with Answer::no.
    virtual bool ask_yes_no(const std::string& text, Answer default_answer = Answer::yes) = 0;

    // A notice with one OK button.
    virtual void notify(const std::string& text, Icon icon = Icon::none) = 0;

    // A prompt with a title and an empty default; cancelling gives the empty text.
    virtual std::string input(const std::string& prompt, const std::string& title) = 0;
};

}  // namespace gigwright
