object Gallery: TGalleryForm
  Left = 40
  Top = 40
  Caption = 'Galerie der Steuerelemente'
  ClientWidth = 900
  ClientHeight = 606
  object Einzelwerte: TFrame
    Left = 8
    Top = 8
    Width = 440
    Height = 250
    object EinzelwerteTitel: TLabel
      Left = 8
      Top = 6
      Width = 300
      Height = 22
      Caption = 'Einzelwerte'
    end
    object RealEditLabel: TLabel
      Left = 8
      Top = 36
      Width = 226
      Height = 22
      Caption = 'TRealEdit  Komma 3, Einheit '' V'''
    end
    object RealEdit1: TRealEdit
      Left = 240
      Top = 32
      Width = 190
      Height = 26
      TabOrder = 0
      Komma = 3
      Wert = 1.500000000000000000
      Einheit = ' V'
      OnChange = EditChange
      OnExit = EditExit
    end
    object IntEditLabel: TLabel
      Left = 8
      Top = 70
      Width = 226
      Height = 22
      Caption = 'TIntEdit  Einheit '' Stk'''
    end
    object IntEdit1: TIntEdit
      Left = 240
      Top = 66
      Width = 190
      Height = 26
      TabOrder = 1
      wert = 42
      Einheit = ' Stk'
      OnChange = EditChange
      OnExit = EditExit
    end
    object HexEditLabel: TLabel
      Left = 8
      Top = 104
      Width = 226
      Height = 22
      Caption = 'THexEdit'
    end
    object HexEdit1: THexEdit
      Left = 240
      Top = 100
      Width = 190
      Height = 26
      TabOrder = 2
      wert = 255
      OnChange = EditChange
      OnExit = EditExit
    end
    object BinEditLabel: TLabel
      Left = 8
      Top = 138
      Width = 226
      Height = 22
      Caption = 'TBinEdit'
    end
    object BinEdit1: TBinEdit
      Left = 240
      Top = 134
      Width = 190
      Height = 26
      TabOrder = 3
      wert = 5
      OnChange = EditChange
      OnExit = EditExit
    end
    object TimeEditLabel: TLabel
      Left = 8
      Top = 172
      Width = 226
      Height = 22
      Caption = 'TTimeEdit  Einheit'
    end
    object TimeUnit: TCustomComboBox
      Left = 354
      Top = 168
      Width = 76
      Height = 26
      TabOrder = 5
      OnChange = UnitChange
    end
    object TimeEdit1: TTimeEdit
      Left = 240
      Top = 168
      Width = 106
      Height = 26
      TabOrder = 4
      Einheit = ' Uhr'
      hWert = 12.500000000000000000
      OnChange = EditChange
      OnExit = EditExit
    end
    object RealSpinEditLabel: TLabel
      Left = 8
      Top = 206
      Width = 226
      Height = 22
      Caption = 'TRealSpinEdit  increment 0.25'
    end
    object RealSpinEdit1: TRealSpinEdit
      Left = 240
      Top = 202
      Width = 190
      Height = 26
      TabOrder = 6
      Komma = 2
      Wert = 0.300000000000000000
      increment = 0.250000000000000000
      OnChange = EditChange
      OnExit = EditExit
      OnSpinClick = SpinClick
    end
  end
  object Listen: TFrame
    Left = 8
    Top = 266
    Width = 440
    Height = 150
    object ListenTitel: TLabel
      Left = 8
      Top = 6
      Width = 300
      Height = 22
      Caption = 'Listen'
    end
    object TexteLabel: TLabel
      Left = 8
      Top = 32
      Width = 136
      Height = 22
      Caption = 'TEditList'
    end
    object WerteLabel: TLabel
      Left = 152
      Top = 32
      Width = 136
      Height = 22
      Caption = 'TRealEditList'
    end
    object SchritteLabel: TLabel
      Left = 296
      Top = 32
      Width = 136
      Height = 22
      Caption = 'TRealSpinEditList'
    end
    object Texte: TEditList
      Left = 8
      Top = 56
      Width = 136
      TabOrder = 0
      count = 3
      itemheight = 26
      itemStep = 30
      Onchange = ListChange
      OnExit = ListExit
    end
    object Werte: TRealEditList
      Left = 152
      Top = 56
      Width = 136
      TabOrder = 1
      count = 3
      komma = 2
      itemheight = 26
      itemStep = 30
      Onchange = ListChange
      OnExit = ListExit
    end
    object Schritte: TRealSpinEditList
      Left = 296
      Top = 56
      Width = 136
      TabOrder = 2
      count = 3
      itemheight = 26
      itemStep = 30
      Onchange = ListChange
      OnExit = ListExit
      OnSpinClick = ListSpinClick
    end
  end
  object Ereignisse: TFrame
    Left = 456
    Top = 8
    Width = 436
    Height = 408
    object EreignisseTitel: TLabel
      Left = 8
      Top = 6
      Width = 300
      Height = 22
      Caption = 'Ereignisse'
    end
  end
  object Kalibrierung: TFrame
    Left = 8
    Top = 424
    Width = 884
    Height = 134
    object KalibrierungTitel: TLabel
      Left = 8
      Top = 6
      Width = 300
      Height = 22
      Caption = 'Kalibrierung'
    end
    object XLabel: TLabel
      Left = 8
      Top = 36
      Width = 150
      Height = 22
      Caption = 'x'
    end
    object XEdit: TRealEdit
      Left = 166
      Top = 32
      Width = 110
      Height = 26
      TabOrder = 0
      Komma = 2
      Wert = 120.000000000000000000
      OnChange = EditChange
      OnExit = EditExit
    end
    object Spalte1: TLabel
      Left = 292
      Top = 36
      Width = 190
      Height = 22
      Caption = 'y = YOfX(x)'
    end
    object Spalte2: TLabel
      Left = 488
      Top = 36
      Width = 190
      Height = 22
      Caption = 'XOfY(y)'
    end
    object Spalte3: TLabel
      Left = 684
      Top = 36
      Width = 190
      Height = 22
      Caption = 'SlopeAt(x)'
    end
    object Kurve1Label: TLabel
      Left = 8
      Top = 70
      Width = 150
      Height = 22
      Caption = 'TLinEdit  Tabelle'
    end
    object LinEdit1: TLinEdit
      Left = 166
      Top = 66
      Width = 110
      Height = 26
      TabOrder = 1
      Text = 'pt100.dat'
      OnChange = EditChange
    end
    object YOfX1: TLabel
      Left = 292
      Top = 70
      Width = 190
      Height = 22
      Caption = ''
    end
    object XOfY1: TLabel
      Left = 488
      Top = 70
      Width = 190
      Height = 22
      Caption = ''
    end
    object SlopeAt1: TLabel
      Left = 684
      Top = 70
      Width = 190
      Height = 22
      Caption = ''
    end
    object Kurve2Label: TLabel
      Left = 8
      Top = 102
      Width = 150
      Height = 22
      Caption = 'TLinEdit  Konstante'
    end
    object LinEdit2: TLinEdit
      Left = 166
      Top = 98
      Width = 110
      Height = 26
      TabOrder = 2
      Text = '2.5'
      OnChange = EditChange
    end
    object YOfX2: TLabel
      Left = 292
      Top = 102
      Width = 190
      Height = 22
      Caption = ''
    end
    object XOfY2: TLabel
      Left = 488
      Top = 102
      Width = 190
      Height = 22
      Caption = ''
    end
    object SlopeAt2: TLabel
      Left = 684
      Top = 102
      Width = 190
      Height = 22
      Caption = ''
    end
  end
  object Schliessen: TButton
    Left = 792
    Top = 566
    Width = 100
    Height = 32
    Caption = 'Schließen'
    OnClick = CloseClick
  end
end
