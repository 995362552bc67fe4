/*
 * Turns enum values into short texts that view string literals, so the results stay valid for the
 * whole run. The switches have no default, which lets a compiler warn when an enumerator lacks a
 * case; a number outside the enum gives "?".
 */
#include "data/tables/table_enums.h"

namespace Scrapfur::Table {

std::string_view NameOf(UnlockType type) {
    switch (type) {
    case UnlockType::Free: return "Free";
    case UnlockType::Coin: return "Coin";
    case UnlockType::Diamond: return "Diamond";
    case UnlockType::AD: return "AD";
    case UnlockType::Hide: return "Hide";
    }
    return "?";
}

std::string_view NameOf(QualityType type) {
    switch (type) {
    case QualityType::Normal: return "Normal";
    case QualityType::Epic: return "Epic";
    case QualityType::Legend: return "Legend";
    }
    return "?";
}

std::string_view NameOf(ResourcesType type) {
    switch (type) {
    case ResourcesType::coin: return "coin";
    case ResourcesType::diamond: return "diamond";
    }
    return "?";
}

} // namespace Scrapfur::Table
