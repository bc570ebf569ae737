// A systemctl for tests: a user manager that is there or not, records what it was asked, and fails on request.
#pragma once

#include "reminders/ReminderInstaller.h"

#include <QStringList>
#include <vector>

class FakeSystemctl : public Reminders::CSystemctl {
public:
    bool available = true;
    QString failing; // the first argument of a call that fails
    std::vector<QStringList> calls;

    bool IsAvailable() override { return available; }
    std::optional<QString> Run(const QStringList& arguments) override
    {
        calls.push_back(arguments);
        if (!failing.isEmpty() && arguments.value(0) == failing)
            return QStringLiteral("Unit file is masked.");
        return std::nullopt;
    }
};
