object F: TForm
  object L: TEditList
    itemheight = -2147483648
  end
  object M: TRealSpinEditList
    count = 1
    itemheight = 2147483647
    itemStep = -2147483648
  end
end
