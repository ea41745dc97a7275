#pragma once

#include "core/check/PadRules.h"
#include "core/net/LinkAnswer.h"
#include "core/net/LinkDocument.h"

/// What the answers to a document's addresses say, as findings of the
/// rules' form on the fields that hold the addresses: an error for the
/// download addresses and the PAD file's, a warning for the others.
namespace LinkFindings {

/// The findings of one address; `answer` is nullptr for an address not asked (ftp).
QList<Finding> of(const LinkDocument &document, const LinkTarget &target, const LinkAnswer *answer);

/// Whether the check wants the first bytes of what the address serves.
bool wantsBytes(const LinkTarget &target);

} // namespace LinkFindings
