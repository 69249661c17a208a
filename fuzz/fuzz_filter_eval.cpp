// FilterEvaluator::passes on a compiled record and tickets made from the
// input: it never throws (it is noexcept: a throw ends the process), gives
// the same answer twice and the same as an evaluator that never saw the
// record; Delete History Drawings, which hashes its drawings once, answers as
// a plain comparison with every drawing does; and the place kinds read the
// place the lottery gives them, failing a ticket that lacks it.

#include "FilterInput.h"
#include "FuzzSupport.h"
#include "U_FilterEval.h"

namespace {

bool placeReading(const TFilters_Structure &filter, std::span<const int> ticket, int positions)
{
    int place = -1;
    if (filter.Tag == 41)
        place = 0;
    else if (positions == 4)
        place = filter.Tag - 41;
    else if (positions == 3)
        place = filter.Tag - 42;
    if (place < 0 || std::size_t(place) >= ticket.size())
        return false;
    return std::find(filter.Values.begin(), filter.Values.end(), ticket[std::size_t(place)]) != filter.Values.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    FuzzedDataProvider in(data, size);
    const LotteryParameters lottery = someLottery(in);
    const TFilters_Structure filter = someFilter(in);
    FilterEvaluator evaluator(lottery);

    for (int t = in.ConsumeIntegralInRange(1, 6); t > 0; --t) {
        const std::vector<int> ticket = someTicket(in);
        const bool first = evaluator.passes(filter, ticket);
        const bool second = evaluator.passes(filter, ticket);
        const bool fresh = FilterEvaluator(lottery).passes(filter, ticket);
        const QString context
            = QStringLiteral("%1\n%2\nticket %3").arg(dump(filter), dump(lottery), dump(std::span<const int>(ticket)));
        FUZZ_CHECK(first == second && first == fresh,
                   context + QStringLiteral("\nanswers %1, %2, fresh %3").arg(first).arg(second).arg(fresh));
        if (filter.Tag == 38) {
            const bool plain = CheckHistoryDrawings(ticket, filter.EntryNumbers, filter.Positions);
            FUZZ_CHECK(first == plain,
                       context + QStringLiteral("\nhashed %1, compared one by one %2").arg(first).arg(plain));
        }
        if (filter.Tag >= 41 && filter.Tag <= 44) {
            const bool plain = placeReading(filter, ticket, lottery.positions);
            FUZZ_CHECK(first == plain,
                       context + QStringLiteral("\npasses %1, the place read %2").arg(first).arg(plain));
        }
    }
    return 0;
}
