#!/usr/bin/env python3
"""Expected figures of the engine tests, worked out apart from the program's code.

An own Black-Scholes with an own table-driven N (exact Phi at the points 0.01 apart,
raised by OFFSET units of 1e-8, linear in between with a truncated slope, read at |d|
rounded to 0.001), the program's day count (months of 30.43 days, 365-day years) and
the carry rule. Run with an offset of 44 and of 100 to see how far the table's stored
constants can move a figure:  python3 expected_figures.py 44
"""
import math
import sys

OFFSET = int(sys.argv[1]) if len(sys.argv) > 1 else 72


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
    return sig, cf, b, rows, raw


today = daynum(15, 6)
T = life(15, 12, 2024, today, 2024)
sig, cf, b, rows, raw = report("worked call", 1000, 1000, 40, 1, 2, 0.07, T)
print("rows 95..105", rows[95:106], "delta", (rows[101] - rows[99]) / 200)
print("vega", price(1000, 1000, T, b, sig + 0.01, False, False) / cf - 40)
print("theta", (price(1000, 1000, T - 7 / 365, b, sig, False, False) / cf - 40) / 7)

T1 = life(16, 6, 2024, today, 2024)
sig, cf, b, rows, raw = report("one day left, W 12", 1000, 1000, 12, 1, 2, 0.07, T1)
print("theta", price(1000, 1000, T1 - 1 / 365, b, sig, False, False) / cf - 12)

sig, cf, b, rows, raw = report("top row, S 10000 K 5000 W 5200", 10000, 5000, 5200, 1, 2, 0.07, T)
print("rows 999, 1000", rows[999], rows[1000], "delta", (rows[1000] - rows[999]) / 100)

sig, cf, b, rows, raw = report("combination call 165.04, K 160, W 10", 165.04, 160, 10, 1, 2, 0.07, T)
print("rows", {m: rows[m] for m in (1, 2, 10, 11, 16, 17, 18, 25, 26)}, "row 26 raw", round(raw[26], 3))

T26 = life(15, 12, 2026, daynum(15, 6), 2026)
sig, cf, b, rows, raw = report("what-if scroll, S = K = 5, W 0.5", 5, 5, 0.5, 1, 2, 0.07, T26)
print("row 250", rows[250], "raw", round(raw[250], 3), "net", rows[250] / 10 - 0.5)
for typ, W in ((2, 40), (1, 25), (3, 25)):
    rw, rr, _ = table(1000, 1000, 1, typ, T26 - 4 / 52, 0.055, 0.30, 1.0)
    print(f"what-if 30 %, 5.5 %, 4 weeks, type {typ}: row 100 {rw[100]} (raw {rr[100]:.3f}),",
          f"net {rw[100] / 10 - W:.3f}, with expenses {rw[100] / 10 - W - (W * 1.5 / 100 + 10):.3f}")

print("== futures: exact implied rate (1 + (F / S - 1) / k) ^ (1 / T) - 1 and row 100 at the grid rate")
for S, disc, F, T, grid in ((1000, 0, 1030, 0.5, 0.060), (1000, 0, 990, 0.5, -0.019), (1000, 0, 1015, 0.5, 0.030),
                           (1000, 0, 985, 0.5, -0.029), (1000, 50, 1030, 0.5, 0.123), (1000, 0, 1300, 0.5, 0.5),
                           (1000, 0, 600, 0.5, -0.5), (1000, 90, 50, 0.5, -0.5), (1, 0, 1, 3.0, 0.0)):
    k = (100 - disc) / 100
    base = 1 + (F / S - 1) / k
    exact = base ** (1 / T) - 1 if base > 0 else float("nan")
    x = 1000 if S >= 165 else 100
    print(f"S {S} discount {disc} F {F}: exact {exact:.6f}, grid {grid}, row 100 {10 * (x + x * k * ((1 + grid) ** T - 1)):.3f}")
print("1000 x 1.06 ^ (182.58 / 365) =", 1000 * 1.06 ** (182.58 / 365))
