/*
 * Presents one quest as a list row and pays its reward when claimed. Show stores a pointer to the
 * player's quest and Redraw derives all visible state from it, including a description built from
 * a template with an amount and plural markers. OnClaim marks that same record as received, pays
 * through the Wallet, then redraws and announces the change so that the screen can refill its
 * rows. The pointer is not owned, so the row must be given a new one when the quest lists are
 * replaced.
 */
#include "game/screens/QuestView.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/QuestData.h"
#include "game/data/QuestSave.h"
#include "game/data/Wallet.h"
#include "game/meta/CollectionController.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/EnemyNormal.h"
#include "game/services/GameEvent.h"
#include "game/services/GameServices.h"

namespace {
// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since that would match at every step
// and never finish.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

void Earned(const ItemStack& reward) {
    GameServices::LogEvent(
        GameEvent::Create("coin_earn").Add("value", reward.Amount()).Add("position", "quest_panel"));
}
}  // namespace

void QuestView::Awake() {
    engine::Handle<QuestView> self(this);
    if (engine::Button* b = btn_Claim.Get())
        b->onClick.AddListener([self] {
            if (QuestView* v = self.Get()) v->OnClaim();
        });
}

std::string QuestView::GetDescriptionChar(CharID charB) {
    DataManager* dm = DataManager::Current();
    const CharBase* character = dm ? dm->GetCharByCharID(charB) : nullptr;
    // An unknown character gets the same enemy wording as an EnemyNormal.
    if (!character || dynamic_cast<const EnemyNormal*>(character)) return "Kill [Amount] {Enemy|Enemies}";
    return "Get [Amount] " + PluralMarked(character->NameChar());
}

std::string QuestView::PluralMarked(const std::string& name) {
    // Names that already hold marker characters pass through unchanged, because wrapping them
    // would nest braces that ApplyPlural cannot parse.
    if (name.empty() || name.find_first_of("{}|") != std::string::npos) return name;
    // A weapon's rank stays after the noun: "Sword II" counts as "Swords II".
    std::string noun = name, rank;
    if (const size_t space = name.rfind(' '); space != std::string::npos) {
        const std::string last = name.substr(space + 1);
        // A last word made only of I, V and X counts as a rank. "Sword II" splits into "Sword" and
        // " II", the space staying with the rank so that the parts join again unchanged.
        if (last.find_first_not_of("IVX") == std::string::npos) {
            noun = name.substr(0, space);
            rank = name.substr(space);
        }
    }
    auto ends = [&noun](std::string_view tail) {
        return noun.size() >= tail.size() && noun.compare(noun.size() - tail.size(), tail.size(), tail) == 0;
    };
    std::string many;
    // The order matters: "ss" is tested before the plain "s", so "Cross" becomes "Crosses" while
    // "Spikes" stays. A "y" after a consonant turns into "ies", as in "Ruby" to "Rubies", but
    // "Key" has a vowel before it and becomes "Keys".
    if (ends("ss") || ends("x") || ends("z") || ends("ch") || ends("sh"))
        many = noun + "es";
    else if (ends("s"))
        many = noun;  // already a plural ("Spikes")
    else if (ends("y") && noun.size() > 1 &&
             std::string_view("aeiou").find(noun[noun.size() - 2]) == std::string::npos)
        many = noun.substr(0, noun.size() - 1) + "ies";
    else
        many = noun + "s";
    return "{" + noun + "|" + many + "}" + rank;
}

std::string QuestView::ApplyPlural(std::string text, int count) {
    // This marker has to go first. It has no bar, so the loop below would stop at it and leave
    // later markers unresolved.
    ReplaceAll(text, "{s}", count == 1 ? "" : "s");
    // "{one|many}": the form that fits the count.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t bar = text.find('|', open), close = text.find('}', open);
        if (bar == std::string::npos || close == std::string::npos || bar > close) break;
        const std::string form =
            count == 1 ? text.substr(open + 1, bar - open - 1) : text.substr(bar + 1, close - bar - 1);
        // For "Kill 3 {Enemy|Enemies}" the brace opens at 7, the bar is at 13 and the closing
        // brace at 21. The 15 characters become "Enemies", and the search goes on from 14, behind
        // the inserted word.
        text.replace(open, close - open + 1, form);
        open += form.size();
    }
    return text;
}

std::string QuestView::Description(const QuestSave& quest) {
    std::string text;
    if (quest.QuestID == QuestID::KILL) {
        text = GetDescriptionChar(quest.charID);
    } else if (const QuestData* data = quest.Data()) {
        text = data->description;
    }
    const int target = quest.lvlData().amount;
    ReplaceAll(text, "[Amount]", std::to_string(target));
    return ApplyPlural(std::move(text), target);
}

void QuestView::Show(QuestSave* quest) {
    // Null is stored too, which makes OnClaim do nothing, but Redraw then returns early and the
    // old texts stay on the row.
    questSave = quest;
    if (quest) {
        if (engine::Button* b = btn_Claim.Get())
            b->gameObject()->name = "Claim" + std::string(ToString(quest->QuestID));
    }
    Redraw();
}

void QuestView::Redraw() {
    const QuestSave* quest = questSave;
    if (!quest) return;
    const LevelQuest tier = quest->lvlData();
    if (ItemStackView* v = stackView.Get()) v->Show(tier.reward);
    if (engine::Text* t = txt_Description.Get()) t->SetText(Description(*quest));
    if (engine::Text* t = txtAmount.Get())
        t->SetText(std::to_string(quest->Amount) + "/" + std::to_string(tier.amount));
    // Progress of 3 out of 10 fills 0.3 and 12 out of 10 is held at 1. A target of zero or less
    // counts as full, which also avoids the division.
    if (engine::Image* bar = imgProgress.Get())
        bar->SetFillAmount(
            tier.amount > 0
                ? std::clamp(static_cast<float>(quest->Amount) / static_cast<float>(tier.amount), 0.f, 1.f)
                : 1.f);
    if (engine::Image* img = icon.Get()) {
        const QuestData* data = quest->Data();
        // The generated quest art; a kind without one keeps the row's scroll.
        if (data && !data->icon.empty())
            if (auto art = engine::SpriteLibrary::Get(data->icon)) img->sprite = std::move(art);
    }
    if (DisplayObjects* d = disStatus.Get()) d->Active({quest->Received ? 0 : 1});
    if (!quest->Received) {
        if (DisplayObjects* d = disStatusFinish.Get()) d->Active({quest->FinishQuest() ? 1 : 0});
    }
}

void QuestView::ShowSTT(int index) {
    if (engine::Text* t = txtSTT.Get()) t->SetText(std::to_string(index));
}

void QuestView::OnClaim() {
    QuestSave* quest = questSave;
    // A repeated click stops here because the first one set Received on the shared record.
    if (!quest || quest->Received || !quest->FinishQuest()) return;
    // The reward of this claim, kept by value: the row may show another quest before the icons land.
    const ItemStack reward = quest->lvlData().reward;
    // Received and paid in one write; the icons only show it.
    quest->Received = true;
    Wallet::Current().Claim(reward);
    Earned(reward);
    Redraw();
    // Listeners may refill this very row during the dispatch and change questSave, so the code
    // after it uses only the copied reward.
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
    engine::Button* button = btn_Claim.Get();
    CollectionController* cc =
        CollectionController::HasInstance() ? CollectionController::Instance() : nullptr;
    if (cc && button) cc->StartCollection(reward, button->transform()->position(), nullptr);
}
