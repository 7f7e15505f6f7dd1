/*
 * Shows the day's castle and starts it. On each showing the texts and the map are rebuilt from the
 * castle given by LevelSource and the player's saved daily results, with fallback texts when
 * either is absent. Between showings of the frame only the countdown changes, redrawn when the
 * clock reaches another second. PLAY uses up the frame's single claim, asks LevelSource to set up
 * the daily level, and then loads the game scene.
 */
#include "game/screens/EventFrame.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "game/data/DailyCastleDay.h"
#include "game/data/DataManager.h"
#include "game/data/SaveDate.h"
#include "game/data/TrustedDate.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelSource.h"
#include "game/rules/CellType.h"
#include "game/startup/SceneManagerLoad.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

namespace {
// Seconds in a day, the unit for both the countdown's start and its upper limit.
constexpr long long kDay = 86400;
constexpr const char* kWeekdays[] = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                     "FRIDAY", "SATURDAY", "SUNDAY"};

// A room's colour by what it holds first: the hero, a princess, a boss, an enemy, anything else.
engine::Color RoomColor(const levels::CellEntry& cell, const levels::CharCatalog& catalog) {
    bool enemy = false, boss = false, princess = false;
    for (const levels::CharEntry& ch : cell.chars) {
        const levels::CharKind kind = catalog.Kind(ch.charID);
        // The hero outranks everything, so the search can stop here. The other kinds are only
        // noted, because a later character in the same room may rank higher: an enemy followed by
        // a princess gives violet.
        if (kind == levels::CharKind::HERO) return UIPalette::Gold();
        boss = boss || kind == levels::CharKind::BOSS;
        princess = princess || kind == levels::CharKind::PRINCESS;
        enemy = enemy || kind == levels::CharKind::ENEMY;
    }
    if (princess) return UIPalette::Violet();
    if (boss) return UIPalette::CoralDark();
    if (enemy) return UIPalette::Coral();
    return UIPalette::Teal();
}
}  // namespace

void EventFrame::Awake() {
    engine::Handle<EventFrame> self(this);
    if (engine::Button* b = btn_Play.Get())
        b->onClick.AddListener([self] {
            if (EventFrame* f = self.Get()) f->Play();
        });
}

// The base class's showing runs first, then the contents are filled in again, so a result gained
// since the last opening is picked up.
void EventFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    Refresh();
}

void EventFrame::Update() {
    const long long now = SaveDate::Seconds(SaveDate::Now());
    // Update runs far more often than the text can change, so the rest is skipped until the second
    // differs.
    if (now == shownSecond) return;
    shownSecond = now;
    // The trusted day's castle stays until that day is over, as the clock rule counts it (a day after the
    // clock shows one whole day at most).
    const long long today = SaveDate::TodayNumber();
    // Midnight of the clock's day, moved by the difference between the trusted day and the clock's
    // day. When they are equal the shift is zero; when the trusted day is one ahead, the start
    // moves 86400 seconds later.
    const long long start =
        SaveDate::Seconds(SaveDate::Midnight(SaveDate::Now())) + (LevelSource::TrustedDay() - today) * kDay;
    const long long left = TrustedDate::Left(start, now, kDay);
    if (engine::Text* t = txtTimeLeft.Get()) t->SetText("NEXT CASTLE IN " + TimeLeft(left));
}

// Always gives three characters: 2 makes two filled and one empty, anything above 3 fills all
// three, and zero or less leaves all empty.
std::string EventFrame::Stars(int stars) {
    std::string out;
    for (int i = 0; i < 3; ++i) out += i < stars ? "\u2605" : "\u2606";
    return out;
}

// The input is held between zero and one day, so a negative value reads "0m 00s" and a full day
// "24h 00m". For 18420 seconds, h is 5 and m is 307 % 60 = 7, giving "5h 07m". From one hour up
// the seconds are dropped: 3659 reads "1h 00m", while 3599 reads "59m 59s".
std::string EventFrame::TimeLeft(long long seconds) {
    seconds = std::clamp<long long>(seconds, 0, kDay);
    const long long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (h > 0) return std::to_string(h) + "h " + two(m) + "m";
    return std::to_string(m) + "m " + two(s) + "s";
}

// The default covers NOT_TRIED as well as any value not listed here.
std::string EventFrame::ResultText(int result) {
    switch (result) {
        case DailyCastleDay::WON_NO_HINT:
            return "WON WITHOUT A HINT";
        case DailyCastleDay::WON:
            return "WON";
        case DailyCastleDay::TRIED:
            return "NOT WON YET";
        default:
            return "NOT TRIED";
    }
}

void EventFrame::Refresh() {
    // No real second equals -1, so the Update call below gets past its same-second check and
    // writes the countdown at once.
    shownSecond = -1;
    Update();
    const levels::DailyCastle* castle = LevelSource::Today();
    DataManager* dm = DataManager::Current();
    const DailyCastleSave* save = dm ? &dm->PlayerData().dailyCastle : nullptr;
    // Results are looked up under the castle's own day; the trusted day stands in when there is no
    // castle.
    const int day = castle ? static_cast<int>(castle->day) : LevelSource::TrustedDay();
    if (engine::Text* t = txtDay.Get()) {
        t->SetText(castle ? std::string(kWeekdays[castle->weekday % 7]) + " \u00b7 " +
                                std::to_string(castle->model.cols) + "x" + std::to_string(castle->model.rows)
                          : "NO CASTLE TODAY");
    }
    if (engine::Text* t = txtStars.Get()) t->SetText(castle ? Stars(castle->stars) : "");
    const int result = save ? save->Result(day) : DailyCastleDay::NOT_TRIED;
    if (engine::Text* t = txtResult.Get()) t->SetText(ResultText(result));
    if (engine::Text* t = txtReward.Get()) {
        // Either sign is enough. The >= also covers a record whose last win is later than this
        // day: with lastWonDay 105 and day 104 the reward counts as taken.
        const bool paid = save && (save->lastWonDay >= day || result >= DailyCastleDay::WON);
        t->SetText(!castle ? ""
                   : paid  ? "TODAY'S REWARD TAKEN"
                           : "FIRST WIN: " + std::to_string(LevelSource::Coins(castle->stars)) + " COINS");
    }
    if (engine::Text* t = txtStreak.Get()) {
        const int streak = save ? save->StreakOn(day) : 0;
        t->SetText("STREAK: " + std::to_string(streak) + (streak == 1 ? " DAY" : " DAYS"));
    }
    if (castle) DrawMap(*castle);
}

void EventFrame::DrawMap(const levels::DailyCastle& castle) {
    engine::RectTransform* map = rectMap.Get();
    if (!map) return;
    // Detaching the child is what lowers childCount, so the loop ends no matter when Destroy
    // actually removes the object.
    while (map->childCount() > 0) {
        engine::Transform* child = map->GetChild(map->childCount() - 1);
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child->gameObject());
    }
    const levels::LevelModel& m = castle.model;
    const levels::CharCatalog catalog = levels::DefaultCatalog();
    const float side = std::min(map->sizeDelta().x, map->sizeDelta().y);
    // Cells are square and sized by the longer dimension, so the whole grid fits. In a 600 by 500
    // area, 4 columns and 5 rows give a cell of 100, with left at -200 and top at 250.
    const float cell = side / static_cast<float>(std::max(m.cols, m.rows));
    const float left = -cell * static_cast<float>(m.cols) / 2, top = cell * static_cast<float>(m.rows) / 2;
    for (int y = 0; y < m.rows; ++y) {
        for (int x = 0; x < m.cols; ++x) {
            const int type = m.CellType(x, y);
            // A big room is drawn once, from its BIG_BR cell; other cell types leave a gap in the
            // picture.
            if (type != levels::CELL_NORMAL && type != levels::BIG_BR) continue;
            const bool big = type == levels::BIG_BR;
            const float span = big ? 2.0f : 1.0f;
            // Gives the room's centre. With a cell of 100 and left at -200, a normal room at x = 1
            // is centred at -50. A big one at x = 1 is centred at -100 and covers columns 0 and 1,
            // so it extends back from its own cell. The y line does the same, with rows running
            // downwards.
            const float cx = left + cell * (static_cast<float>(x) + 1 - span / 2);
            const float cy = top - cell * (static_cast<float>(y) + 1 - span / 2);
            // Taking 8 off each side length leaves an 8-unit gap between neighbouring rooms.
            engine::RectTransform* room =
                UIKit::Rect("Room_" + std::to_string(x) + "_" + std::to_string(y), map, {0.5f, 0.5f},
                            {0.5f, 0.5f}, {cx, cy}, {cell * span - 8, cell * span - 8});
            UIKit::AddImage(room,
                            UIKit::Panel(UIPalette::Text(), UIPalette::Text(), UIPalette::Outline(), 14),
                            RoomColor(*m.Cell(x, y), catalog));
        }
    }
}

// The claim comes first, so a second tap in the same opening stops here. The scene is loaded only
// after PlayDaily has reported success, since that scene plays what was picked.
void EventFrame::Play() {
    if (!TakePayout()) return;
    if (!LevelSource::PlayDaily()) return;
    if (SceneManagerLoad* l = SceneManagerLoad::Instance()) l->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}
