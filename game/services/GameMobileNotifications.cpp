#include "game/services/GameMobileNotifications.h"

const std::vector<int>& GameMobileNotifications::BackDays() {
    static const std::vector<int> days{1, 2, 4, 6, 8, 10, 12, 15, 18, 22, 26, 30};
    return days;
}

void GameMobileNotifications::NotificationBack() {
    for (int day : BackDays()) SupportNotificationBack(day);
}

void GameMobileNotifications::OnApplicationQuit() {
    NotificationBack();
    std::chrono::seconds spin(SPIN_DELAY_SECONDS);
    NotifacationSpin(spin);
}
