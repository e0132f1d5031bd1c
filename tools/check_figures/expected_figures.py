#!/usr/bin/env python3
"""Expected figures of the engine tests, worked out apart from the program's code.

An own Black-Scholes with an own table-driven N (exact Phi at the points 0.01 apart,
raised by OFFSET units of 1e-8, linear in between with a truncated slope, read at |d|
rounded to 0.001), the program's day count (months of 30.43 days, 365-day years) and
the carry rule. Run with an offset of 44 and of 100 to see how far the table's stored
constants can move a figure:  python3 expected_figures.py 44

With --check TESTS (the tests/ folder) it also reads the figures the C++ tests expect and
compares each with its own, within the test's tolerance; it ends with status 1 when one
differs or can no longer be found (ctest's expected_figures_test runs it so):
    python3 expected_figures.py --check ../../tests
"""
import math
import os
import re
import sys

args = sys.argv[1:]
CHECK_DIR = None
if "--check" in args:
    i = args.index("--check")
    CHECK_DIR = args[i + 1]
    del args[i:i + 2]
OFFSET = int(args[0]) if args else 72

# (test file, anchor, pattern, own figure, tolerance): the first match of the pattern after
# the anchor; its group 1 is the test's figure, group 2 (when present) the test's tolerance.
CHECKS = []


def expect(path, anchor, pattern, figure, tol=0.0):
    CHECKS.append((path, anchor, pattern, figure, tol))


def run_checks(folder):
    bad = 0
    for path, anchor, pattern, figure, tol in CHECKS:
        with open(os.path.join(folder, path), encoding="utf-8") as f:
            text = f.read()
        start = text.find(anchor)
        m = re.compile(pattern).search(text, start) if start >= 0 else None
        if m is None:
            print(f"NOT FOUND {path}: {pattern!r} after {anchor!r}")
            bad += 1
            continue
        test_figure = m.group(1)
        if isinstance(figure, str):
            ok = test_figure == figure
        else:
            if m.re.groups >= 2 and m.group(2):
                tol = max(tol, eval(m.group(2), {}))  # the test's own bound, e.g. 0.01 + 1e-12
            ok = abs(float(test_figure) - figure) <= tol + 1e-12
        print(f"{'ok       ' if ok else 'DIFFERENT'} {path}: test {test_figure}, here {figure}"
              + (f" (within {tol:g})" if not isinstance(figure, str) else ""))
        bad += not ok
    print(f"{len(CHECKS) - bad} of {len(CHECKS)} figures agree")
    return bad == 0


def Phi(x):
    return 0.5 * math.erfc(-x / math.sqrt(2))

_V = [min(100000000, round(1e8*Phi(k/100-0.0005)) + OFFSET) if k < 476 else 100000000 for k in range(480)]
_T = [0]*4801
for k in range(480): _T[10*k] = _V[k]
for j in range(0, 4770, 10):
    sl = int((_T[j+10]-_T[j])/10)
    for m in range(1,10): _T[j+m] = _T[j]+m*sl
def N(d):
    idx = round(abs(d)*1000)  # python round: half to even
    if idx >= 4760: return 1.0 if d > 0 else 0.0
    v = _T[idx]/1e8
    return v if d > 0 else 1 - v

def price(s,k,T,b,sig,put,am):
    if T <= 0 or sig <= 0:
        return max(0.0, (k-s) if put else (s-k))
    v = math.sqrt(T)*sig; L = math.log(s/k)
    d1 = (L+(sig*sig*0.5+b)*T)/v; d2 = (L+(b-sig*sig*0.5)*T)/v
    D = math.exp(-b*T)*k
    if not put: p = s*N(d1)-D*N(d2)
    else: p = -s*N(-d1)+D*N(-d2)
    if am and put and s+p <= k: p = (k-s)+1.0
    return p
def daynum(d,m): return (m-1)*30.43+d
def life(d,m,y,td,ty):
    mm = daynum(d,m)
    if y == ty: days = max(0, mm-td)
    elif y > ty: days = (365-td)+mm+365*(y-ty-1)
    else: days = 0
    T = days/365
    if 0 < T < 0.003: T = 0.003
    return T
def grid(s):
    for lim,n,st in [(165,250,1),(300,50,10),(550,100,10),(1100,200,10),(1700,300,10),(2500,400,10),(4000,600,10),(6000,800,10)]:
        if s < lim: return n,st
    return 1000,10
def implied(S,K,W,a,typ,rate,T,div=0):
    put = typ != 2; am = typ == 1
    k = max(K,1.0); u = W/a
    b = rate - (div/S if div>0 else 0)
    sig = 0
    for n in range(1,201):
        sig += 0.01
        if price(S,k,T,b,sig,put,am) >= u: break
    sig -= 0.005
    cf = price(S,k,T,b,sig,put,am)/u
    return n-1, sig, cf, b
def table(S,K,a,typ,T,b,sig,cf):
    put = typ != 2; am = typ == 1; k=max(K,1.0)
    n,st = grid(S)
    rows = [max(0, round(price(i*st,k,T,b,sig,put,am)/cf*a*10)) for i in range(1,n+1)]
    raw = [price(i*st,k,T,b,sig,put,am)/cf*a*10 for i in range(1,n+1)]
    return [rows[0]]+rows, [raw[0]]+raw, st



def report(title, S, K, W, a, typ, rate, T, div=0):
    vp, sig, cf, b = implied(S, K, W, a, typ, rate, T, div)
    rows, raw, step = table(S, K, a, typ, T, b, sig, cf)
    print(f"== {title}: implied volatility {vp} %, calibration factor {cf:.6f}, step {step}")
    return vp, sig, cf, b, rows, raw


# A figure in a C++ source: a number, then the test's tolerance.
NUM = r"([-+]?\d+(?:\.\d+)?(?:e[-+]?\d+)?)"
TOL = r"([-+\de. ]+)"
OE = "options/option_engine_test.cpp"
WW = "options/warrant_whatif_test.cpp"
CE = "combinations/combination_engine_test.cpp"
FE = "futures/future_engine_test.cpp"
BS = "bonds/bond_screen_test.cpp"

today = daynum(15, 6)
T = life(15, 12, 2024, today, 2024)
vp, sig, cf, b, rows, raw = report("worked call", 1000, 1000, 40, 1, 2, 0.07, T)
vega = price(1000, 1000, T, b, sig + 0.01, False, False) / cf - 40
theta = (price(1000, 1000, T - 7 / 365, b, sig, False, False) / cf - 40) / 7
print("rows 95..105", rows[95:106], "delta", (rows[101] - rows[99]) / 200)
print("vega", vega)
print("theta", theta)
at = "TEST_F(OptionEngineTest, WorkedCallExample)"
expect(OE, at, r"EXPECT_EQ\(state\.volatilityPercent, (\d+)\)", str(vp))
expect(OE, at, r"EXPECT_NEAR\(state\.calibrationFactor, " + NUM + ", " + TOL + r"\)", cf)
expect(OE, at, r"rows\[\] = \{([\d, ]+)\}", ", ".join(str(v) for v in rows[95:106]))
expect(OE, at, r"EXPECT_DOUBLE_EQ\(optionDelta\(r\), " + NUM + r"\)", (rows[101] - rows[99]) / 200)
expect(OE, at, r"EXPECT_NEAR\(state\.resultVega, " + NUM + ", " + TOL + r"\)", vega)
expect(OE, at, r"EXPECT_NEAR\(state\.resultTheta, " + NUM + ", " + TOL + r"\)", theta)

T1 = life(16, 6, 2024, today, 2024)
vp, sig, cf, b, rows, raw = report("one day left, W 12", 1000, 1000, 12, 1, 2, 0.07, T1)
theta1 = price(1000, 1000, T1 - 1 / 365, b, sig, False, False) / cf - 12
print("theta", theta1)
at = "OneDayLeftIsRaisedToTheMinimumLifeAndThetaStepsOneDay"
expect(OE, at, r"EXPECT_EQ\(state\.volatilityPercent, (\d+)\)", str(vp))
expect(OE, at, r"EXPECT_NEAR\(state\.resultTheta, " + NUM + ", " + TOL + r"\)", theta1)

vp, sig, cf, b, rows, raw = report("top row, S 10000 K 5000 W 5200", 10000, 5000, 5200, 1, 2, 0.07, T)
print("rows 999, 1000", rows[999], rows[1000], "delta", (rows[1000] - rows[999]) / 100)
at = "TEST_F(OptionEngineTest, DeltaAtTheTopRowIsOneSided)"
expect(OE, at, r"EXPECT_EQ\(state\.volatilityPercent, (\d+)\)", str(vp))
expect(OE, at, r"EXPECT_NEAR\(optionDelta\(r\), " + NUM + ", " + TOL + r"\)", (rows[1000] - rows[999]) / 100)

vp, sig, cf, b, rows, raw = report("combination call 165.04, K 160, W 10", 165.04, 160, 10, 1, 2, 0.07, T)
print("rows", {m: rows[m] for m in (1, 2, 10, 11, 16, 17, 18, 25, 26)}, "row 26 raw", round(raw[26], 3))
# Four calls read on the combination's grid of 1: the price 10 m falls on the call's row m,
# 10 m + 5 halfway between rows m and m + 1.
at = "The call at 165.04 (K 160, W 10)"
for price_at in (10, 15, 100, 105, 160, 165, 170, 175, 250, 255):
    m = price_at // 10
    value = 4 * rows[m] / 10 if price_at % 10 == 0 else 4 * (rows[m] + rows[m + 1]) / 20
    expect(CE, at, r"\{" + str(price_at) + ", " + NUM + r"\}", value, 1e-9)

T26 = life(15, 12, 2026, daynum(15, 6), 2026)
vp, sig, cf, b, rows, raw = report("what-if scroll, S = K = 5, W 0.5", 5, 5, 0.5, 1, 2, 0.07, T26)
print("row 250", rows[250], "raw", round(raw[250], 3), "net", rows[250] / 10 - 0.5)
expect(WW, "TEST_F(WarrantWhatIf, ScrollingStopsAtBothEndsOfTheGrid)", r'EXPECT_EQ\(line\(20\), "([^"]*)"\)',
       f"250.0 | {rows[250] / 10:.1f} | {rows[250] / 10 - 0.5:.1f} | <none>")
# The printout's net at S = K = 1000 after the what-if, shown to the cent; a figure
# that is an exact half here may show either way in the program's doubles.
at = "const Case cases[] = {\n      {2, false, false,"
for typ, W in ((2, 40), (1, 25), (3, 25)):
    rw, rr, _ = table(1000, 1000, 1, typ, T26 - 4 / 52, 0.055, 0.30, 1.0)
    net, with_expenses = rw[100] / 10 - W, rw[100] / 10 - W - (W * 1.5 / 100 + 10)
    print(f"what-if 30 %, 5.5 %, 4 weeks, type {typ}: row 100 {rw[100]} (raw {rr[100]:.3f}),",
          f"net {net:.3f}, with expenses {with_expenses:.3f}")
    if typ != 1:
        expect(WW, at, r"\{" + str(typ) + r", false, true, \" *" + NUM + r"\"\}", net, 0.005)
    if typ != 3:
        expect(WW, at, r"\{" + str(typ) + r", true, true, \" *" + NUM + r"\"\}", with_expenses, 0.005)

print("== futures: exact implied rate (1 + (F / S - 1) / k) ^ (1 / T) - 1, the grid rate on the",
      "side the search stops at, row 100 there")
at = "TEST(FutureEngine, ImpliedRateOnTheTenthPercentGrid)"
for S, disc, F, T in ((1000, 0, 1030, 0.5), (1000, 0, 990, 0.5), (1000, 0, 1015, 0.5), (1000, 0, 985, 0.5),
                      (1000, 0, 1000, 0.5), (1000, 50, 1030, 0.5), (1000, 0, 1300, 0.5), (1000, 0, 100000, 0.5),
                      (1000, 0, 600, 0.5), (1000, 90, 50, 0.5), (1, 0, 1, 3.0)):
    k = (100 - disc) / 100
    base = 1 + (F / S - 1) / k
    exact = base ** (1 / T) - 1 if base > 0 else -1.0
    # Below the grid rate for a future above the spot, above it below the spot; +-50 % at most.
    grid = math.floor(exact * 1000 + 1e-9) / 1000 if F >= S else math.ceil(exact * 1000 - 1e-9) / 1000
    grid = min(0.5, max(-0.5, grid))
    x = 1000 if S >= 165 else 100
    row = round(10 * (x + x * k * ((1 + grid) ** T - 1)))
    print(f"S {S} discount {disc} F {F}: exact {exact:.6f}, grid {grid}, row 100 {row}")
    lead = r"\{" + f"{S}, {disc}, {F}, " + re.escape(f"{T}") + ", "
    expect(FE, at, lead + NUM, grid, 1e-12)
    expect(FE, at, lead + r"[-\d.]+, (\d+),", str(row))

at = "TEST(FutureEngine, FairPriceWorkedExamples)"
for S, disc, r, T in ((1000, 0, 0.06, 0.5), (1000, 20, 0.08, 0.5), (1000, 0, 0.10, 2.0),
                      (1000, 50, 0.44, 0.5), (1000, 25, -0.19, 0.5)):
    k = (100 - disc) / 100
    fair = S + S * k * ((1 + r) ** T - 1)
    print(f"fair price S {S} discount {disc} rate {r} life {T}: {fair:.7f}")
    expect(FE, at, r"\{" + re.escape(f"{S}, {disc}, {r:.2f}, {T}, ") + NUM + ", " + TOL + ",", fair)
fair = 1000 * 1.06 ** (182.58 / 365)
print("1000 x 1.06 ^ (182.58 / 365) =", fair)
expect(FE, "TEST(FutureEngine, FullGoReturnsFromModeTwo)", r"EXPECT_NEAR\(f\.futurePrice, " + NUM + ", " + TOL + r"\)", fair)

print("== bonds: the value table's rows, redemption R and coupon C over n whole years, truncated to cents")


def bond_row(R, C, n, rate):
    q = (1 + rate) ** n
    return math.floor((C * (1 - 1 / q) / rate + R / q) * 100 + 1e-9) / 100


at = "TEST_F(BondScreenTest, WhatIfCurveLiesWhereTheTableRowsPutIt)"
for R, C, n, rate in ((1000, 0, 5, 0.05), (250, 10, 10, 0.10)):
    row = bond_row(R, C, n, rate)
    print(f"R {R} C {C} {n} years at {rate:.2f}: {row:.2f}")
    expect(BS, at, r"\{" + f"{R}, {C}, {2026 + n}, {round(rate * 100)}, " + r'"([\d.]+)"\}', f"{row:.2f}")
at = "TEST_F(BondScreenTest, PrintedZeroBondShortenedAndTopOfTheTable)"
for rate, y in ((0.065, "760"), (0.05, "760 + 15 * 60"), (0.035, "760 + 30 * 60")):
    expect(BS, at, r"page\.at\(\{700, " + re.escape(y) + r"\}\), \" *([\d.]+)\"\)", f"{bond_row(1000, 0, 5, rate):.2f}")
expect(BS, at, r"page\.at\(\{700, 860 \+ 15 \* 60\}\), \" *([\d.]+)\"\)", f"{bond_row(1000, 0, 4, 0.05):.2f}")

if CHECK_DIR is not None:
    print("== the figures in the C++ tests")
    sys.exit(0 if run_checks(CHECK_DIR) else 1)
