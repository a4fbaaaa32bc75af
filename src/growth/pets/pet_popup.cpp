/*
 * Builds the four companion tabs and switches between their views. All four views are created at
 * once in one stack, and ShowPetView leaves exactly one active and sets the header from the same
 * index. UpdateViewData passes a refresh on to the views that are live.
 */
#include "growth/pets/pet_popup.h"

#include "growth/artifacts/pet_view_artifact.h"
#include "growth/marbles/pet_view_marble.h"
#include "growth/seals/pet_view_seal.h"
#include "growth/spirits/pet_view_spirit.h"
#include "shell/kit/badge_dot.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// The View enum indexes this list, so the order of the names must match it.
constexpr const char* kViewNames[] = {"pet_tab_artifact", "pet_tab_spirit", "pet_tab_seal", "pet_tab_marble"};

}  // namespace

void PetPopup::Build() {
    Widget views = Stack(Embed(FIELD(PetView_Artifact)), Embed(FIELD(PetView_Spirit)), Embed(FIELD(PetView_Seal)),
                         Embed(FIELD(PetView_Marble)));
    // The children come out in the order they were embedded, which must follow the View enum;
    // otherwise a tab would open the wrong view.
    std::ranges::copy(views.node().Children(), PetView.begin());

    std::vector<Widget> tabs;
    const auto addTab = [&](View view, Field<Button> button, std::string_view icon, Badge badge) {
        // The inner lambda takes view by value, because it is still called after addTab has
        // returned and its parameter is gone.
        tabs.push_back(kit::Tab(kViewNames[view], icon, [this, view] { return PetView[view]->IsActive(); })
                           .Bind(button)
                           .OnPress(ACTION(ShowPetView, view))
                           .Add(kit::BadgeDot(badge)));
    };
    addTab(kArtifacts, FIELD(Button_Artifact), "Menu_artifact", Badge::PetNoti_Artifact);
    addTab(kSpirits, FIELD(Button_Spirit), "Menu_spirit", Badge::PetNoti_Spirit);
    addTab(kSeals, FIELD(Button_Seal), "Menu_seal", Badge::PetNoti_Seal);
    addTab(kMarbles, FIELD(Button_Marble), "Menu_marble", Badge::PetNoti_Marble);

    kit::Sheet(node(), {}, Column(views.Grow(), kit::TabBar(std::move(tabs))),
               {.title = FIELD(Label_Header), .opening = FIELD(OpenAnimation), .closeButton = FIELD(Button_Back)});
    // This has to come after the sheet is built, as it writes to Label_Header, which the sheet
    // binds.
    ShowPetView(kArtifacts);
}

void PetPopup::ShowPetView(int index) {
    for (int view = 0; view < kViewCount; ++view) PetView[view]->SetActive(view == index);
    Label_Header->SetKey(kViewNames[index]);
}

void PetPopup::UpdateViewData() {
    if (PetView[kArtifacts]->IsLive()) PetView_Artifact->Init();
    if (PetView[kSpirits]->IsLive()) PetView_Spirit->Init();
    if (PetView[kSeals]->IsLive()) PetView_Seal->Init();
    if (PetView[kMarbles]->IsLive()) PetView_Marble->Init();
}

}  // namespace mirelo
