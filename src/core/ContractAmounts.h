#pragma once

// The payment schedule of a contract and the rule by which its balance follows the other
// amounts. Sale: balance = price − down − interim 1 − interim 2 (− the loan when the buyer takes
// it over). Leases: balance = deposit − down − interim.
struct ContractAmounts
{
    double price = 0;    // sale price or deposit
    double down = 0;
    double loan = 0;
    double interim1 = 0;
    double interim2 = 0;
    double balance = 0;
    double rent = 0;

    double balanceWithoutLoan() const { return price - down - interim1 - interim2; }
    double balanceTakingOverLoan() const { return balanceWithoutLoan() - loan; }
    double balanceBy(bool loanTakenOver) const
    {
        return loanTakenOver ? balanceTakingOverLoan() : balanceWithoutLoan();
    }
    // The check made when the loan list is left with the loan staying with the seller.
    bool addsUpWithoutLoan() const { return price == down + interim1 + interim2 + balance; }
};
