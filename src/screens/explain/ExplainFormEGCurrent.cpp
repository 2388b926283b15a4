#include "ExplainForm.h"

using namespace Qt::StringLiterals;

// The standing timber, mining foundation and factory foundation document on the form in force
// since 2020-10-27 ([별지 제20호의4서식]): the original sections ① to ⑧ in today's wording,
// notes and closing block.

namespace ExplainForm {

const Description &timberCurrent()
{
    static const Description d = currentOf(timberMiningFactory(), QDate(2020, 10, 27),
                                           u"■ 공인중개사법 시행규칙 [별지 제20호의4서식] <개정 2020. 10. 27.>"_s,
                                           u"⑧중개보수 및\n실비의 금액과\n산출내역"_s,
                                           {u"※ 중개보수는 거래금액의 1천분의 9 이내에서 중개의뢰인과 개업공인중개사가"_s,
                                            u"서로 협의하여 결정하며 부가가치세는 별도로 부과될 수 있습니다."_s});
    return d;
}

} // namespace ExplainForm
