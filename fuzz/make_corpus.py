#!/usr/bin/env python3
"""Writes the seed corpora in corpus/.

The files are kept in the repository; this script says how each came about and
rebuilds them (python3 fuzz/make_corpus.py). Inputs of open findings (see README.md)
would go to findings/<target> and stay out of the regression run until they pass;
there are none at present.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def put(folder, name, data):
    path = os.path.join(HERE, folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(path, "wb") as f:
        f.write(data)


# --- ini files ---------------------------------------------------------------
ini = "corpus/ini"
put(ini, "form2-crlf.ini", "[Form2]\r\nKFaktor=12.5\r\nRFaktor=0.9\r\nPoints=500\r\n\r\n[Other]\r\nkeep=me\r\n\r\n")
put(ini, "lf-only.ini", "[Form2]\nKFaktor=12.5\nPoints=500\n\n[Other]\nkeep=me\n")
put(ini, "no-final-line-end.ini", "[a]\r\nx=1\r\n[b]\r\ny=2")
put(ini, "empty.ini", "")
put(ini, "comments-and-blanks.ini",
    "; a comment\r\nbefore=any section\r\n  [ Spaced ]  \r\n\t key \t=  value with blanks  \r\n;x=1\r\n"
    "line without equals\r\n\r\n[]\r\n=empty key\r\nempty value=\r\n")
put(ini, "duplicates.ini",
    "[Form2]\r\nPoints=1\r\npoints=2\r\n[FORM2]\r\nPOINTS=3\r\nnew=4\r\n[form2]\r\nKFaktor=x=y\r\n")
put(ini, "brackets.ini", "[a]b]\r\n[c]=1\r\n[d=]\r\n[[e]]\r\nk=[v]\r\n")
put(ini, "bytes.ini", b"[Grad \xb0C]\r\nEinheit= \xb5m\r\nUTF8=\xc3\xa4\xc2\xa0\r\nnul=a\x00b\r\n")
put(ini, "lf-cr.ini", "[a]\n\rk=v\r\r\n")
put(ini, "numbers.ini", "[n]\r\na=0x7FFFFFFF\r\nb=$FFFFFFFF\r\nc=-2147483648\r\nd=2147483648\r\ne= 12 \r\n")
# Many sections (a file of 100 000 took 22 s to load while each look-up scanned every
# earlier section; 1000 keep the regression run short either way).
put(ini, "many-sections.ini", "".join("[S%d]\r\nk=%d\r\n" % (i, i) for i in range(1000)))
# Issue cases: lines ending in CR alone lost every section; a byte-order mark lost the
# first one.
put(ini, "cr-only.ini", "[Form2]\rKFaktor=12.5\rPoints=500\r\r[Other]\rkeep=me\r")
put(ini, "bom.ini", "\xef\xbb\xbf[Form2]\r\nPoints=500\r\n")

# --- form descriptions ---------------------------------------------------------
form = "corpus/form"
with open(os.path.join(HERE, "..", "app", "Unit2.dfm"), "rb") as f:
    put(form, "unit2.dfm", f.read())
put(form, "label-top-int-max.dfm",
    "object F: TForm\n  object Label1: TLabel\n    Top = 2147483647\n    Caption = 'x'\n  end\nend\n")
put(form, "geometry-limits.dfm",
    "object F: TForm\n  Left = -2147483648\n  Width = 2147483647\n"
    "  object A: TLabel\n    Left = 2147483000\n    Width = 1000\n  end\n"
    "  object B: TEdit\n    Height = -5\n    Top = -2147483648\n  end\n"
    "  object C: TButton\n    Width = 2147483647\n    Height = 2147483647\n  end\nend\n")
put(form, "nested-lists-100000.dfm",
    "object F: TForm\n  object E: TEdit\n    Text = " + "(" * 100000 + "\n  end\nend\n")
put(form, "nested-objects-20000.dfm",
    "object F: TForm\n" + "object TFrame\n" * 20000 + "end\n" * 20001)
put(form, "nested-mixed.dfm",
    "object F: TForm\n" + "  object TFrame\n    Tag = (((1)))\n" * 300 + "  end\n" * 300 + "end\n")
put(form, "editlist-itemstep-int-max.dfm",
    "object F: TForm\n  object L: TEditList\n    Top = 100\n    itemStep = 2147483647\n  end\n"
    "  object M: TRealEditList\n    count = 2\n    itemStep = 2147483647\n  end\nend\n")
put(form, "editlist-itemheight-int-min.dfm",
    "object F: TForm\n  object L: TEditList\n    itemheight = -2147483648\n  end\n"
    "  object M: TRealSpinEditList\n    count = 1\n    itemheight = 2147483647\n    itemStep = -2147483648\n"
    "  end\nend\n")
put(form, "values.dfm",
    "object F: TForm\n  Caption = 'It''s'#32'a'#228 +\n    ' test'#65535\n  BorderStyle = bsDialog\n"
    "  object A: TCheckBox\n    Checked = True\n    Caption = ''\n    OnClick = Button1Click\n  end\n"
    "  object B: TScrollBar\n    Kind = sbVertical\n    Min = -2147483648\n    Max = 2147483647\n"
    "    Position = $7FFFFFFF\n  end\n"
    "  object U: TUpDown\n    Min = -32768\n    Max = 32767\n    Increment = 2147483647\n    Position = 5\n  end\n"
    "  object R: TRealEdit\n    Komma = 216\n    Wert = 1.7976931348623157E308\n    Einheit = ' mm'\n  end\n"
    "  object T: TTimeEdit\n    Einheit = ' h'\n    hWert = -1E300\n  end\n"
    "  object X: THexEdit\n    wert = 4294967295\n  end\n  object Y: TBinEdit\n    wert = $FFFFFFFF\n  end\n"
    "  object S: TRealSpinEdit\n    increment = 1E-300\n    spinwidth = 20\n  end\n"
    "  object C: TComboBox\n    ItemIndex = -1\n  end\n"
    "  object D: TEdit\n    Text = {0A1b}\n  end\nend\n")
put(form, "errors.dfm",
    "object F: TForm\n  object A: TNoSuchClass\n  end\n  object B: TEdit\n    Text = 'open\n")
put(form, "sets-and-lists.dfm",
    "object F: TForm\n  object A: TEdit\n    Tag = [a, b, c]\n    Text = ('a' 1 2.5 [x] {00})\n  end\nend\n")

# The up-down width of a real spin edit at the ends of int overflowed in the spin
# edit's layout.
put(form, "spinwidth-int-max.dfm",
    "object F: TForm\n  object S: TRealSpinEdit\n    spinwidth = 2147483647\n  end\nend\n")
put(form, "spinwidth-int-min.dfm",
    "object F: TForm\n  object S: TRealSpinEdit\n    spinwidth = -2147483648\n  end\nend\n")
put(form, "form-client-size.dfm",
    "object F: TForm\n  Left = 2147483000\n  ClientWidth = 2147483647\n  Top = -2147483000\n"
    "  ClientHeight = -2147483648\nend\n")
put(form, "spin-edit-sizes.dfm",
    "object F: TForm\n  object S: TRealSpinEdit\n    Width = 2147483647\n    spinwidth = 16777215\n"
    "    Height = -2147483648\n  end\n  object T: TRealSpinEdit\n    Left = 2147483000\n    spinwidth = 1\n"
    "    spinwidth = -16777215\n  end\nend\n")

# --- calibration tables --------------------------------------------------------
cal = "corpus/calib"
put(cal, "simple.dat", "Kennlinie\r\nREF 20.5\r\nBEGIN\r\n0 0\r\n1 10\r\n2 15 PENUP\r\nEND\r\n")
put(cal, "delimiters.dat", "BEGIN\r\n 0,0;\t1\r\n1;;;2\a\b\r\n\x002 3\r\nEND\r\n")
put(cal, "not-rising.dat", "BEGIN\r\n2 0\r\n1 1\r\n1 2\r\nEND\r\n")
put(cal, "no-end.dat", "head\nBEGIN\n0 0\n1 1\n")
put(cal, "no-begin.dat", "just a header\nand another\n")
put(cal, "empty-lines.dat", "BEGIN\n\n\n0 0\n\n1 1\n\nEND\n\n")
put(cal, "numbers.dat",
    "BEGIN\n-1e309 1e309\n1e-400 -0\n.5 5.\n1E+0001 +2\n- .\n1.2.3 4e\n1,5 2\n999999999999999999999 1\nEND\n")
put(cal, "latin1-header.dat", b"Temperatur \xb0C \xe4\r\nBEGIN\r\n0 0\r\nEND\r\n")
put(cal, "long-lines.dat", "H" * 300 + "\nBEGIN\n" + "1" * 300 + " 2\nEND\n")
put(cal, "one-point.dat", "BEGIN\n3 7\nEND\n")
put(cal, "constant.dat", "12.5")
put(cal, "many-points.dat", "BEGIN\n" + "".join("%d %d\n" % (i, i * i) for i in range(9000)) + "END\n")
put(cal, "lower-case.dat", "begin\n0 0 penup\n1 1 PenUp\nend\n")

# --- number texts --------------------------------------------------------------
# First byte: decimals = b % 21, unit length = (b // 21) % 8 bytes taken from the end.
num = "corpus/numbers"


def number(name, komma, unit, text):
    assert 0 <= komma <= 20 and len(unit) < 8
    put(num, name, bytes([komma + 21 * len(unit)]) + text.encode("latin-1") + unit.encode("latin-1"))


number("int.txt", 0, "", "  42")
number("int-min.txt", 0, "", "-2147483648")
number("int-over.txt", 0, "", "2147483648")
number("hex.txt", 2, "", "0xFFFFFFFF")
number("hex-dollar.txt", 1, "", "$7fffffff")
number("binary.txt", 0, "", "101010")
number("binary-long.txt", 0, "", "1" * 40)
number("real.txt", 4, " mm", "12.3456789 mm")
number("real-exp.txt", 1, "", "1.7976931348623157E308")
number("real-over.txt", 3, "", "1e309")
number("real-tiny.txt", 20, "", "-4.9e-324")
number("real-lone-point.txt", 1, "", ".")
number("real-big.txt", 0, " kg", "1e40 kg")
number("unit-first.txt", 2, "mm", "mm 5")
number("unit-latin1.txt", 2, " \xb5m", "3.5 \xb5m")
number("time.txt", 0, "", "23:59")
number("nan-bytes.txt", 0, "", struct.pack("<d", float("nan")).decode("latin-1"))
number("inf-bytes.txt", 0, "", struct.pack("<d", float("-inf")).decode("latin-1"))
number("day-bytes.txt", 0, "", struct.pack("<d", 0.99999999).decode("latin-1"))
# The real edit with a unit that ends in a blank: the unit was never found again, the
# value read as 0.
put(num, "unit-trailing-blank.txt", bytes([1 + 21 * 4]) + b"2.0" + b" mm ")
