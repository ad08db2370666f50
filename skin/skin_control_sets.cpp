// Window and panel id sets of the control table.
#include "skin/skin_control_sets.h"

#include "skin/skin_control_table.h"

namespace morvex {

// One id set per window, indexed by SkinWindowIndex; BuildFormControlSets refills it after each
// load, and each id is set in exactly one of the seven.
std::array<SkinControlIdSet, 7> FormControlSets;
// Slot k holds the ids whose direct parent is panel 108 + k.
std::array<SkinControlIdSet, 5> PanelControlSets;

namespace {
SkinControlKindSet MakeKindSet(std::initializer_list<MORVEXSkinControlTypes> kinds)
{
    SkinControlKindSet set;
    for (MORVEXSkinControlTypes kind : kinds)
        set.set(kind);
    return set;
}
SkinControlIdSet MakeIdSet(std::initializer_list<MORVEXSkinControls_IDs> ids)
{
    SkinControlIdSet set;
    for (MORVEXSkinControls_IDs id : ids)
        set.set(id);
    return set;
}
} // namespace

// Built during static initialisation; MakeKindSet sets the bit numbered by each enum value, so a
// kind can be tested with NonHitTestKinds.test(kind).
const SkinControlKindSet NonHitTestKinds = MakeKindSet(
    {MORVEXSkinTitleBarControl, MORVEXSkinResizableBorderControl, MORVEXSkinSliderButtonControl,
     MORVEXSkinAssistantControl, MORVEXSkinPanelControl, MORVEXSkinMarkStartAndEndControl, MORVEXSkinEmptyControl});
const SkinControlIdSet MaskedSliderIDs = MakeIdSet({DeckForm_VolumeImage, DeckForm_PitchImage, DeckForm_PosBarImage});

// The loop tests each parent rather than the control itself, so a root that is its own parent
// resolves on the first step. Example: DeckForm_PlayButton has parent 1, and
// SkinWindowRootIndex(1) is 0, giving swDeck.
SkinWindowIndex SkinControlWindow(int Id)
{
    // A chain longer than the table has a cycle.
    int current = Id;
    // At most SkinControlCount + 1 steps are taken; a cycle that never meets a root runs out of
    // steps and yields swNoWindow.
    for (int steps = 0; steps <= SkinControlCount; ++steps) {
        const int parent = SkinControlTable[static_cast<size_t>(current)].ParentID;
        const int root = SkinWindowRootIndex(parent);
        if (root >= 0)
            return static_cast<SkinWindowIndex>(root);
        // A parent outside the table cannot be indexed on the next step, so the walk stops there.
        if (parent >= SkinControlCount)
            break;
        current = parent;
    }
    return swNoWindow;
}

void AddControlToFormSet(int Id)
{
    FormControlSets[SkinControlWindow(Id)].set(static_cast<size_t>(Id));
}

// The sets are cleared first so that ids which the new skin moved to another window leave their
// old set.
void BuildFormControlSets()
{
    for (SkinControlIdSet& set : FormControlSets)
        set.reset();
    for (int id = 0; id < SkinControlCount; ++id)
        AddControlToFormSet(id);
}

void BuildPanelControlSets()
{
    for (SkinControlIdSet& set : PanelControlSets)
        set.reset();
    for (int id = 0; id < SkinControlCount; ++id) {
        const int parent = SkinControlTable[static_cast<size_t>(id)].ParentID;
        // The panel ids 108..112 are consecutive, so parent − 108 gives slot 0..4; grandchildren
        // of a panel are not added.
        if (parent >= PlayListEditorForm_PLPanel1 && parent <= PlayListEditorForm_PLPanel5)
            PanelControlSets[static_cast<size_t>(parent - PlayListEditorForm_PLPanel1)].set(static_cast<size_t>(id));
    }
}

} // namespace morvex
