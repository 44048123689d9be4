#include "mod1094.h"

// The 1094 work rows and kept rows come with the health-coverage modules; until then
// each member reports that nothing was loaded or built.

bool Load1094B(DBObj&, Prompter&, std::optional<qint64>)
{
    return false;
}

bool Load1094C(DBObj&, Prompter&, std::optional<qint64>)
{
    return false;
}

bool Build1094B(DBObj&, std::optional<qint64>, const std::function<void(const QString&)>&)
{
    return false;
}

bool Build1094C(DBObj&, std::optional<qint64>, const std::function<void(const QString&)>&)
{
    return false;
}

bool Build1094CCorrected(DBObj&, std::optional<qint64>, const std::function<void(const QString&)>&)
{
    return false;
}
