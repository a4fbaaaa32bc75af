// The base of the notices that pop in, stay a moment and vanish. A new showing replaces the one that is running.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class TimedNotice : public Component {
public:
    TweenAnimation* Animation = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    bool IsShowing() const { return _Sequence.IsRunning(); }
    void Hide();

protected:
    void BuildNotice(Widget content);
    void ShowFor(float seconds) { RestartSequence(_Sequence, Display(seconds)); }

private:
    Sequence Display(float seconds);

    SequenceHandle _Sequence;
};

}  // namespace mirelo
