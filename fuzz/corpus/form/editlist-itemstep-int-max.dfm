object F: TForm
  object L: TEditList
    Top = 100
    itemStep = 2147483647
  end
  object M: TRealEditList
    count = 2
    itemStep = 2147483647
  end
end
