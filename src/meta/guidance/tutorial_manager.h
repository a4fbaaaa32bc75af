// Runs the one-time tutorials and switches the lock overlays. Several tutorials may be under way, but they take turns
// at the screen, the earliest first; one whose button is nowhere on screen lets the others pass. A tutorial is recorded
// when the player first sees it, and one that points at a button the player cannot have yet waits, unrecorded, until
// he can; one left unseen comes again at the next start.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_singleton.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class ButtonUnlockGuide;
class FocusFinger;
struct Tutorial;
struct TutorialStep;
struct TutorialTarget;

class TutorialManager : public SceneSingleton<TutorialManager> {
public:
    // Switches the locks, then starts the tutorial of that key unless the player has had it.
    void TutorialChecker(std::string_view checker);
    void LockButtonChecker();

    // What the finger points at and the button of the page that is showing; each is null while there is none.
    Button* PointedButton() const;
    Button* PageButton() const;

    void Build() override;
    void Awake() override;
    void Start() override;

private:
    struct Run {
        const Tutorial* tutorial;
        bool canShow = false;
        const TutorialTarget* awaited = nullptr;
        bool seen = false;
        bool foundDone = false;                 // a press that it was to ask for had been made before the finger came
        std::vector<const TutorialStep*> held;  // the record and what goes with it, until it is seen

        bool IsStuck() const;
    };

    Sequence Play(Run& run);
    Sequence Perform(Run& run, const TutorialStep& step);
    void Keep(Run& run);  // does what is held
    void Seen(Run& run);
    bool TakeTurn(const Run& run);

    Sequence Talk(Run& run, int pages);
    void ShowTutorialTalkPopup(std::string talk, std::string answer, bool overDock = false);
    Sequence WaitingGoNextSign();
    void SetDim(bool on);

    Sequence ShowFocusFingerToButton(Run& run, const TutorialTarget& target);
    Sequence AwaitNoPopup();
    void Guide(Button* wanted);
    void PointAt(Button* button);

    Node *TutorialPopup = nullptr, *TutorialDim = nullptr, *TutorialGuideFinger = nullptr;
    Handle<FocusFinger> _FocusFinger;
    std::vector<ButtonUnlockGuide*> locks;

    std::list<Run> runs;
    const Run* speaker = nullptr;  // whose turn it is
    bool goNext = false;
    TimeHold pause;
    Handle<Node> obstacle;  // the popup that lies over what the finger wants
    Microseconds obstructedAt = 0;
};

}  // namespace mirelo
