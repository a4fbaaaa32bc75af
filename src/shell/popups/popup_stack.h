// The open popups of a scene, newest first, and the back key that closes them. Both popup managers are one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace mirelo {

class PopupStack {
public:
    // The one of the scene that is loaded; null in a scene without one.
    static PopupStack* Current();

    Node* Popup = nullptr;  // the parent of the popups
    std::vector<Handle<Node>> OpenPopupStack;
    bool ignoresBackKey = false;

    // A popup that is already on the stack moves to its top.
    void AddOpenPopupStack(Node& a);
    void RemoveCurrentPopupStack(Node& a);
    void RemoveLastPopupStack();

    void Show_ExitPopup();

protected:
    PopupStack() = default;
    ~PopupStack();

    // The manager calls these from its Build and its Update.
    void BuildStack(Component& manager);
    void ReadBackKey();

    // The steps of a Show operation: one of the first two, then the popup's Init, then Opened.
    template <class T>
    T& NewCopy() {
        return Instantiate<T>(*Popup);
    }
    template <class T>
    T& Reused(T*& kept) {
        if (!kept) kept = &NewCopy<T>();
        kept->node().SetActive(true);
        kept->node().SetAsLastSibling();
        return *kept;
    }
    template <class T>
    T& Opened(T& popup, std::string_view sound = "PopupOpen") {
        Push(popup.node(), sound);
        return popup;
    }
    void Push(Node& popup, std::string_view sound = "PopupOpen");

private:
    void CloseAll();
};

}  // namespace mirelo
