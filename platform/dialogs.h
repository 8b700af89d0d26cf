// dialogs.h: the modal boxes a rule may open; the rule waits for the answer.
#pragma once

#include <string>

namespace gigwright {

enum class Icon { none, critical };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A Yes/No question; true for Yes.
    virtual bool ask_yes_no(const std::string& text) = 0;

    // A notice with one OK button.
    virtual void notify(const std::string& text, Icon icon = Icon::none) = 0;

    // A prompt with a title and an empty default; cancelling gives the empty text.
    virtual std::string input(const std::string& prompt, const std::string& title) = 0;
};

}  // namespace gigwright
