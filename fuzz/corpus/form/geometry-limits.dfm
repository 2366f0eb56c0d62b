object F: TForm
  Left = -2147483648
  Width = 2147483647
  object A: TLabel
    Left = 2147483000
    Width = 1000
  end
  object B: TEdit
    Height = -5
    Top = -2147483648
  end
  object C: TButton
    Width = 2147483647
    Height = 2147483647
  end
end
