#pragma once

#include <initializer_list>

#include "host/core/Types.h"

namespace CAlert {

/// Asks the user and answers with the number of the button chosen, from 1. With alerts off that is the default.
int32_t ModalAlert(const ZQString& message, std::initializer_list<ZQString> buttons, int32_t defaultButton);
void WarningAlert(const ZQString& message);

bool GetShowAlerts();
void SetShowAlerts(bool show);

/// Switches alerts off for as long as it lives.
class Silence {
public:
    Silence() { SetShowAlerts(false); }
    ~Silence() { SetShowAlerts(fShown); }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

private:
    bool fShown = GetShowAlerts();
};

}  // namespace CAlert
