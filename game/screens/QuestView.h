#pragma once
#include <string>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/Text.h"
#include "game/data/CharID.h"
#include "game/presentation/effects/DisplayObjects.h"
#include "game/screens/ItemStackView.h"

class QuestSave;

// One row of the quest list: what to do, how far along, the reward and its claim button.
class QuestView : public engine::RecyclingListCell {
  public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> txt_Description;
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::Text> txtSTT;
    // Entry 1 while unclaimed (progress and claim), entry 0 once claimed.
    engine::Handle<DisplayObjects> disStatus;
    // Entry 1 when the quest can be claimed, entry 0 while still in progress.
    engine::Handle<DisplayObjects> disStatusFinish;
    engine::Handle<ItemStackView> stackView;
    engine::Handle<engine::Button> btn_Claim;
    // Optional progress bar (filled image).
    engine::Handle<engine::Image> imgProgress;
    // The quest shown: a member of one of the player's lists, valid until that list is renewed (the
    // screen reloads its rows on every renewal).
    QuestSave* questSave = nullptr;

    void Awake() override;
    void Show(QuestSave* quest);
    void ShowSTT(int index);
    void OnClaim();
    // The text of a character-bound quest: enemies by count, anything else by its name.
    static std::string GetDescriptionChar(CharID charB);
    // The catalogue text (or the character text) with "[Amount]" as the target and its plural markers
    // applied to that count.
    static std::string Description(const QuestSave& quest);
    // Plural markers for a count: "{s}" is "s" unless the count is 1; "{one|many}" is the form that fits.
    static std::string ApplyPlural(std::string text, int count);
    // A display name as "{one|many}" ("{Key|Keys}", "{Sword|Swords} II").
    static std::string PluralMarked(const std::string& name);

  private:
    void Redraw();
};
